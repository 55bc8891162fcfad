/*
 * Gives the screens short calls into the game's shared services and the player's data. Each helper
 * looks up its manager or the player at the time of the call and quietly does nothing, or returns
 * 0, when it is absent, so screens need no checks of their own.
 */
#include "people/PeopleScreenKit.h"

#include "core/GameDataManager.h"
#include "core/LgManager.h"
#include "core/RecordManager.h"
#include "economy/ChengJiuManager.h"
#include "economy/TaskManager.h"
#include "engine/ui/Node.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "people/PeopleInfo.h"

namespace PeopleScreenKit {

void Sound(SoundType type) {
    if (MusicManager::Instance) MusicManager::Instance->PlayMusic(type);
}

void ShowBox(const PopBoxInfo& info) {
    GameContext::ShowBox(info);
}

void ShowBox(const std::string& title, const std::string& des, std::initializer_list<int> btnTexts,
             PopBoxDelegate cb) {
    PopBoxInfo info(title);
    info.des = des;
    int k = 0;
    // Captions fill the slots from the first on; ids beyond btnSize are dropped without notice.
    for (int id : btnTexts)
        if (k < PopBoxInfo::btnSize) info.btnTitle[static_cast<size_t>(k++)] = LgManager::GetLgById(id);
    info.onClickEvent = std::move(cb);
    ShowBox(info);
}

void HideBox() {
    GameContext::HideBox();
}

void CountTask(TaskType type) {
    GameDataManager* d = GameContext::Data();
    // The task manager hangs off the achievement manager, so each link is tested before the count.
    if (d && d->chengjiuM && d->chengjiuM->TaskM()) d->chengjiuM->TaskM()->AddTaskCount(type);
}

void Record(const std::string& text) {
    GameDataManager* d = GameContext::Data();
    if (d && d->recordM) d->recordM->AddRecord(text, 0);
}

int64_t CofToPlayer(const PeopleInfo* peo) {
    PeopleInfo* self = GameContext::Player();
    return peo && self ? peo->GetCofById(self->PeoPleID) : 0;
}

void AddCofToPlayer(PeopleInfo* peo, int64_t v) {
    PeopleInfo* self = GameContext::Player();
    if (peo && self) peo->AddCof(self->PeoPleID, v);
}

void SelectTab(eng::Toggle* const* toggles, int count, int on) {
    // Unbound places are skipped but keep their index. An `on` outside the range switches every
    // bound tab off.
    for (int i = 0; i < count; ++i) {
        eng::Toggle* t = toggles[i];
        if (!t) continue;
        t->SetIsOn(i == on, false);
        if (eng::Node* label = t->node()->TryFind("Label"))
            if (auto* text = label->Get<eng::Text>())
                text->SetColor(i == on ? eng::Color{255, 255, 255, 255} : eng::Color{8, 155, 171, 255});
    }
}

}  // namespace PeopleScreenKit
