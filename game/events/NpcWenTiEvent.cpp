/*
 * Shows a four-choice question from a relative and rewards or punishes the player's answer. Update
 * builds the box from the event's copy of the question, and XunWenBoxClick sends buttons 0 to 3
 * straight to HuiDa, while button 4 first plays a video and reaches HuiDa through
 * PlayAds_ToAnswer. Both routes can be open at the same time, so HuiDa uses answered_ to let just
 * one of them count. Its result box ends the event through BoxClick.
 */
#include "events/NpcWenTiEvent.h"

#include "core/DataEnum.h"
#include "core/GameDataManager.h"
#include "core/LgManager.h"
#include "economy/ChengJiuManager.h"
#include "engine/Format.h"
#include "engine/Random.h"
#include "events/EventHelpers.h"
#include "people/PeopleInfo.h"
#include "school/KaoShiManager.h"

// The question is deep-copied, so the caller's object need not outlive this call. The relative is
// kept as a plain pointer and is not owned.
NpcWenTiEvent::NpcWenTiEvent(int beginTime, PeopleInfo* _targetpeo, std::string _chenghustr,
                             const KaoShiInfo* _kaoshiinfo)
    : GameEvent(beginTime),
      kaoshiinfo(_kaoshiinfo ? std::make_unique<KaoShiInfo>(*_kaoshiinfo) : nullptr),
      targetPeo(_targetpeo),
      chenghustr(std::move(_chenghustr)) {
    EndDay = -1;
    EventType = event_wenti;
    Priority = low;
}

bool NpcWenTiEvent::Update(int day) {
    if (!EventHelpers::PlayerOrStop(this)) return false;
    // A question whose bank row is gone, or a relative who is gone, has nobody to ask.
    const bool hasRow = kaoshiinfo && KaoShiManager::GetKaoShiTempInfo(kaoshiinfo->CurSchoolType,
                                                                       kaoshiinfo->CurSchoolLearnType,
                                                                       kaoshiinfo->TitleId) != nullptr;
    if (!hasRow || !targetPeo) {
        IsDone = true;
        return false;
    }
    std::string text = eng::Format(LgManager::GetEventLgById(196), LgManager::GetGameDayStr(day), chenghustr,
                                   targetPeo->GetName(), kaoshiinfo->GetName());
    EventHelpers::Show("", text,
                       {"A. " + kaoshiinfo->AnswerDes(0), "B. " + kaoshiinfo->AnswerDes(1),
                        "C. " + kaoshiinfo->AnswerDes(2), "D. " + kaoshiinfo->AnswerDes(3),
                        LgManager::GetEventLgById(197)},
                       [this](int i) { return XunWenBoxClick(i); });
    EventHelpers::Record(text);
    return true;
}

int NpcWenTiEvent::XunWenBoxClick(int index) {
    if (index == 4) {
        // Nothing is decided yet. The question stays open while the video runs, and the player may
        // still press A to D.
        ad_.Play([this](PalyAdsInfo info) { PlayAds_ToAnswer(info); });
        return 1;
    }
    return HuiDa(index);
}

void NpcWenTiEvent::PlayAds_ToAnswer(PalyAdsInfo info) {
    // Any other outcome of the video leaves the question unanswered, so the player can answer or
    // try the video again.
    if (info.asdState != AdsState_playOk) return;
    HuiDa(4);
}

int NpcWenTiEvent::HuiDa(int type) {
    // One answer per question: a late video after an answer was given does nothing.
    if (answered_ || IsDone) return 1;
    // Set before any effect is applied, so a second call returns at the test above and cannot pay
    // out twice.
    answered_ = true;
    ad_.StopWaiting();
    PeopleInfo* self = GameContext::Player();
    const int right = kaoshiinfo->Answer();
    const std::string name = targetPeo ? targetPeo->GetName() : std::string();
    const int b = eng::Random::Range(1, 5);
    std::vector<PeoAttrInfo> changes;
    std::string out;
    // The looked-up answer counts as correct and even has better odds: each of the two extra
    // attributes comes with a chance of 30 in 100, against 10 in 100 for the player's own right
    // answer. The two are rolled separately, so both, one or neither may be added.
    if (type == 4 || type == right) {
        const int chance = type == 4 ? 30 : 10;
        changes.emplace_back(PeoAttr_xq, b);
        changes.emplace_back(PeoAttr_ms, eng::Random::Range(1, 4));
        if (eng::Random::Range(0, 100) < chance) changes.emplace_back(PeoAttr_zs, eng::Random::Range(1, 4));
        if (eng::Random::Range(0, 100) < chance) changes.emplace_back(PeoAttr_qs, eng::Random::Range(1, 4));
        out = eng::Format(LgManager::GetEventLgById(type == 4 ? 198 : 200), chenghustr, name) + "\n" +
              DataEnum::PeoAttrChange(changes);
        // Correct and looked-up answers both advance this task; a wrong one does not.
        if (auto* d = GameContext::Data()) d->ChengJiuM()->taskM->AddTaskCount(task_bangzhujieti);
    } else {
        const int d = eng::Random::Range(1, 5);
        changes.emplace_back(PeoAttr_xq, -b);
        changes.emplace_back(PeoAttr_ms, -d);
        out = eng::Format(LgManager::GetEventLgById(199), chenghustr, name) + DataEnum::PeoAttrChange(changes);
    }
    // Without a player the outcome is still recorded and shown, but no attributes change.
    if (self) self->AddPeoAttr(changes);
    EventHelpers::RecordAndShow(out, {EventHelpers::OkText()}, [this](int i) { return BoxClick(i); });
    return 1;
}

int NpcWenTiEvent::BoxClick(int index) { return EventHelpers::Finish(this); }
