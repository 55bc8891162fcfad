#include "events/SelfFinishSchoolEvent.h"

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
#include "school/ChengJiDanUI.h"
#include "school/SchoolInfo.h"

SelfFinishSchoolEvent::SelfFinishSchoolEvent(int beginTime, PeopleInfo* _targetPeo) : GameEvent(beginTime), targetPeo(_targetPeo) {
    EndDay = -1;
    EventType = event_biyeself;
    Priority = low;
}

// The exam papers are not on screen yet: each subject is marked by the
// formula score of the school, and the results go to the report card.
bool SelfFinishSchoolEvent::Update(int day) {
    if (!EventHelpers::PlayerOrStop(this)) return false;
    if (!targetPeo) {
        IsDone = true;
        return false;
    }
    targetSchool = targetPeo->GetSchoolInfo();
    if (isbegin) return true;
    isbegin = true;
    EventHelpers::Show("", eng::Format(LgManager::GetLgById(63), targetSchool->GetName()), {LgManager::GetLgById(76)},
                   [this](int) {
                       kaoshiresultlist_begin.clear();
                       kaoshiresultlist_finish.clear();
                       curkaoshiindex = 0;
                       int lvl = targetSchool->GetSchLvl();
                       SchoolManager::GetSchoolKaoShiList(lvl, kaoshiresultlist_begin, targetSchool->KeMuType,
                                                          targetSchool->GetZhuanYe());
                       int sum = 0, full = 0;
                       for (const auto& e : kaoshiresultlist_begin) {
                           KaoShiResultInfo r = e;
                           r.isfinish = true;
                           if (SchoolLearnInfo* li = targetSchool->GetLearnInfo(e.type))
                               r.pingshifenshu = SchoolInfo::JiSuanKaoShiScore(li, e.totalfenshu, lvl, targetPeo);
                           sum += r.pingshifenshu;
                           full += r.totalfenshu;
                           kaoshiresultlist_finish.push_back(r);
                           ++curkaoshiindex;
                       }
                       targetSchool->SetKaoSiFenShu(sum);
                       targetSchool->SetKaoSiTotalFenShu(full);
                       auto* card = GameManager::Instance
                                        ? GameManager::Instance->GetScreen<ChengJiDanUI>(ScreenId_ChengJiDanUI)
                                        : nullptr;
                       if (card) {
                           card->onBtnClick = [this](int) {
                               targetSchool->FinishSchool(targetPeo);
                               EventHelpers::Finish(this);
                               return 0;
                           };
                           card->Show(targetPeo, kaoshiresultlist_finish);
                       } else {
                           targetSchool->FinishSchool(targetPeo);
                           EventHelpers::Finish(this);
                       }
                       return 0;
                   });
    return true;
}
