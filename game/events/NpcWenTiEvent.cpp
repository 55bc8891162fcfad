#include "events/NpcWenTiEvent.h"

#include "core/CommonData.h"
#include "core/DataEnum.h"
#include "core/GameDataManager.h"
#include "core/GameManager.h"
#include "core/LgManager.h"
#include "engine/Format.h"
#include "engine/Random.h"
#include "events/EventHelpers.h"
#include "people/ChengHuUI.h"
#include "people/FamilyManager.h"
#include "people/PeopleManager.h"
#include "economy/ChengJiuManager.h"
#include "school/KaoShiManager.h"

NpcWenTiEvent::NpcWenTiEvent(int beginTime, PeopleInfo* _targetpeo, std::string _chenghustr, KaoShiInfo* _kaoshiinfo) : GameEvent(beginTime), targetPeo(_targetpeo), chenghustr(std::move(_chenghustr)) {
    EndDay = -1;
    EventType = event_wenti;
    Priority = low;
    if (_kaoshiinfo) kaoshiinfo = std::make_unique<KaoShiInfo>(*_kaoshiinfo);
}

namespace {
int HuiDa(NpcWenTiEvent* ev, int type) {
    PeopleInfo* self = GameContext::Player();
    const KaoShiTempInfo* row =
        ev->kaoshiinfo ? KaoShiManager::GetKaoShiTempInfo(ev->kaoshiinfo->CurSchoolType,
                                                          ev->kaoshiinfo->CurSchoolLearnType, ev->kaoshiinfo->TitleId)
                       : nullptr;
    int right = row && ev->kaoshiinfo ? ev->kaoshiinfo->Answer() : -1;
    std::string name = ev->targetPeo ? ev->targetPeo->GetName() : std::string();
    int b = eng::Random::Range(1, 5);
    std::vector<PeoAttrInfo> changes;
    std::string out;
    if (type == 4 || type == right) {
        int chance = type == 4 ? 30 : 10;
        changes.emplace_back(PeoAttr_xq, b);
        changes.emplace_back(PeoAttr_ms, eng::Random::Range(1, 4));
        if (eng::Random::Range(0, 100) < chance) changes.emplace_back(PeoAttr_zs, eng::Random::Range(1, 4));
        if (eng::Random::Range(0, 100) < chance) changes.emplace_back(PeoAttr_qs, eng::Random::Range(1, 4));
        out = eng::Format(LgManager::GetEventLgById(type == 4 ? 198 : 200), ev->chenghustr, name) + "\n" +
              DataEnum::PeoAttrChange(changes);
        if (auto* d = GameContext::Data()) d->ChengJiuM()->taskM->AddTaskCount(task_bangzhujieti);
    } else {
        int d = eng::Random::Range(1, 5);
        changes.emplace_back(PeoAttr_xq, -b);
        changes.emplace_back(PeoAttr_ms, -d);
        out = eng::Format(LgManager::GetEventLgById(199), ev->chenghustr, name) + DataEnum::PeoAttrChange(changes);
    }
    if (self) self->AddPeoAttr(changes);
    EventHelpers::Conclude(ev, out);
    return 1;
}
}  // namespace

bool NpcWenTiEvent::Update(int day) {
    const KaoShiTempInfo* row =
        kaoshiinfo ? KaoShiManager::GetKaoShiTempInfo(kaoshiinfo->CurSchoolType, kaoshiinfo->CurSchoolLearnType,
                                                      kaoshiinfo->TitleId)
                   : nullptr;
    if (!row) {
        IsDone = true;
        return false;
    }
    std::string name = targetPeo ? targetPeo->GetName() : std::string();
    std::string text = eng::Format(LgManager::GetEventLgById(196), LgManager::GetGameDayStr(day), chenghustr, name,
                                   row->name);
    EventHelpers::Show("", text,
                   {"A. " + kaoshiinfo->AnswerDes(0), "B. " + kaoshiinfo->AnswerDes(1), "C. " + kaoshiinfo->AnswerDes(2),
                    "D. " + kaoshiinfo->AnswerDes(3), LgManager::GetEventLgById(197)},
                   [this](int i) {
                       if (i == 4) {
                           EventHelpers::PlayAds([this]() { HuiDa(this, 4); });
                           return 1;
                       }
                       return HuiDa(this, i);
                   });
    EventHelpers::Record(text);
    return true;
}
