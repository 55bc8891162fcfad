/*
 * Reports a child's final school results and lets the player answer them. Update builds the text
 * from the school record and the exam list, adds any family bonus, then shows two choices that
 * raise or lower the child's attributes. The event finishes only when the box with the outcome is
 * answered.
 */
#include "events/ChildBiYeTipsEvent.h"

#include <cmath>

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
#include "people/PeopleInfo.h"
#include "people/PeopleManager.h"
#include "school/SchoolInfo.h"

ChildBiYeTipsEvent::ChildBiYeTipsEvent(int beginTime, PeopleInfo* _targetchild, const std::vector<KaoShiResultInfo>& kaoshilist) : GameEvent(beginTime), kaoshiresultlist_begin(kaoshilist), targetchild(_targetchild) {
    EndDay = -1;
    EventType = event_childbiye;
    Priority = low;
}

bool ChildBiYeTipsEvent::Update(int day) {
    if (!EventHelpers::PlayerOrStop(this)) return false;
    // Without a child there is nothing to report, so the event ends with no box.
    if (!targetchild) {
        IsDone = true;
        return false;
    }
    SchoolInfo* S = targetchild->GetSchoolInfo();
    Data_2 banji, nianji;
    S->GetTotalScoreRank(banji, nianji);
    std::string text = eng::Format(LgManager::GetEventLgById(213), targetchild->GetName(), S->GetName());
    text += "\n" + LgManager::GetKeyValue(42, eng::Format("{0}/{1}", banji.v1, banji.v2)) + "\n" +
            LgManager::GetKeyValue(43, eng::Format("{0}/{1}", nianji.v1, nianji.v2)) + "\n" +
            LgManager::GetKeyValue(88, eng::Format("{0}/{1}", S->GetKaoSiFenShu(), S->GetKaoSiTotalFenShu()));
    text += "\n" + LgManager::GetEventLgById(214) + "\n";
    for (size_t i = 0; i < kaoshiresultlist_begin.size(); ++i) {
        const KaoShiResultInfo& r = kaoshiresultlist_begin[i];
        // Breaks the line after every third exam, so before the 4th, the 7th and so on.
        if (i > 0 && i % 3 == 0) text += "\n";
        text += eng::Format("《{0}:{1}》", SchoolManager::GetSchoolActivityTempInfo(r.type).name,
                            eng::Format("{0}/{1}", r.pingshifenshu, r.totalfenshu));
    }
    bool full = S->GetKaoSiFenShu() == S->GetKaoSiTotalFenShu();
    if (full || SchoolManager::IsGuiZu(S->SchoolType)) {
        int v = SchoolManager::GetSchoolAddSW(S->GetSchLvl());
        // A full score earns the whole bonus. A school that passes only the IsGuiZu test earns 70
        // to 100 percent, rounded: 10 at factor 0.84 gives 8.
        if (!full) v = static_cast<int>(std::nearbyint(eng::Random::Range(0.7f, 1.0f) * static_cast<float>(v)));
        text += eng::Format("\n( {0}+{1} )", LgManager::GetLgById(327), v);
        if (auto* d = GameContext::Data()) d->FamilyM()->AddShengWang(v);
    }
    EventHelpers::Show("", text, {LgManager::GetEventLgById(209), LgManager::GetEventLgById(210)}, [this](int i) {
        // The first button makes every change a gain, the second a loss. PeoAttr_xq always
        // changes, PeoAttr_qs about half the time and PeoAttr_lx about four times in ten.
        int sign = i == 0 ? 1 : -1;
        std::vector<PeoAttrInfo> changes;
        changes.emplace_back(PeoAttr_xq, sign * eng::Random::Range(1, 5));
        if (eng::Random::Range(0, 100) < 50) changes.emplace_back(PeoAttr_qs, sign * eng::Random::Range(1, 5));
        if (eng::Random::Range(0, 100) < 40) changes.emplace_back(PeoAttr_lx, sign * eng::Random::Range(1, 5));
        // The same list is applied and then described, so the text matches the rolls.
        targetchild->AddPeoAttr(changes);
        std::string out = eng::Format(LgManager::GetEventLgById(i == 0 ? 211 : 212), targetchild->GetName()) + "\n" +
                          DataEnum::PeoAttrChange(changes);
        EventHelpers::Show("", out, {EventHelpers::OkText()}, [this](int) { return EventHelpers::Finish(this); });
        EventHelpers::Record(out);
        return 1;
    });
    EventHelpers::Record(text);
    return true;
}
