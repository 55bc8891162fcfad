/*
 * Asks the player to judge the partner of a child and applies the answer. Update puts up the
 * question, BoxClick carries out the chosen button, and BoxClick2 finishes the event from the
 * outcome's box. The callbacks hold a raw pointer to the event, so it must stay alive until its
 * last box is closed.
 */
#include "events/ChildGetLoverEvent.h"

#include <vector>

#include "core/DataEnum.h"
#include "core/LgManager.h"
#include "engine/Format.h"
#include "engine/Random.h"
#include "events/EventHelpers.h"
#include "people/ChengHuUI.h"
#include "people/FamilyManager.h"
#include "people/PeopleInfo.h"

ChildGetLoverEvent::ChildGetLoverEvent(int beginTime, PeopleInfo* _child, PeopleInfo* _childlover)
    : GameEvent(beginTime), child(_child), chillover(_childlover) {
    // Replaces the begin day that the base constructor stored as the end.
    EndDay = -1;
    EventType = event_childlovers;
    Priority = low;
}

// Nothing of this event goes to the life log.
bool ChildGetLoverEvent::Update(int day) {
    if (!EventHelpers::PlayerOrStop(this)) return false;
    // The texts need both names, so a missing person ends the event without a box, and false lets
    // the day's pass go on.
    if (!child || !chillover) {
        IsDone = true;
        return false;
    }
    // Sex is true for a woman, so a daughter's partner is titled type_bf and a son's type_gf.
    std::string title = ChengHuUI::GetChengHu(child->Sex ? type_bf : type_gf, chillover->Sex, false);
    std::string text = eng::Format(LgManager::GetEventLgById(158), child->GetName(), title, chillover->GetName());
    EventHelpers::Show("", text, {LgManager::GetLgById(140), LgManager::GetLgById(214), LgManager::GetLgById(215)},
                       [this](int i) { return BoxClick(i); });
    return true;
}

int ChildGetLoverEvent::BoxClick(int index) {
    if (index == 0) {
        // Looking at the couple settles nothing, so 1 is returned, unlike the 0 with which Finish
        // closes a box.
        EventHelpers::ShowPeopleUnstamped(LgManager::GetLgById(213), {child, chillover});
        return 1;
    }
    PeopleInfo* self = GameContext::Player();
    const int pid = self ? self->PeoPleID : 0;
    std::vector<PeoAttrInfo> changes;
    std::string out;
    if (index == 1) {
        // Range leaves out its upper bound: this draw gives 5 to 10.
        changes.emplace_back(PeoAttr_xq, eng::Random::Range(5, 11));
        changes.emplace_back(PeoAttr_qs, eng::Random::Range(1, 5));
        if (self) self->AddPeoAttr(changes);
        child->AddCof(pid, eng::Random::Range(7, 15));
        chillover->AddCof(pid, eng::Random::Range(7, 15));
        out = eng::Format(LgManager::GetEventLgById(159), child->GetName(), chillover->GetName());
    } else {
        changes.emplace_back(PeoAttr_xq, -eng::Random::Range(3, 8));
        if (self) self->AddPeoAttr(changes);
        child->AddCof(pid, -eng::Random::Range(20, 40));
        chillover->AddCof(pid, -eng::Random::Range(25, 45));
        // Draws 0 to 39 split the couple, a 40 percent chance; otherwise they stay together and
        // only the text differs.
        if (eng::Random::Range(0, 100) < 40) {
            FamilyManager::FenShou(child, chillover);
            out = eng::Format(LgManager::GetEventLgById(160), child->GetName(), chillover->GetName());
        } else {
            out = eng::Format(LgManager::GetEventLgById(161), child->GetName(), chillover->GetName());
        }
    }
    out += "\n" + DataEnum::PeoAttrChange(changes);
    EventHelpers::Show("", out, {EventHelpers::OkText()}, [this](int i) { return BoxClick2(i); });
    return 1;
}

int ChildGetLoverEvent::BoxClick2(int index) { return EventHelpers::Finish(this); }
