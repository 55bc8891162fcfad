#pragma once
// What must hold of the persons at every year end, whatever was played: one
// player, whose key names them; ids in family lists resolve (or name a person
// the caller knows left the game); at most one living spouse; children kept in
// order of birth; no savings left with a dead person other than the player.
#include <functional>
#include <string>

#include "people/FamilyManager.h"
#include "people/PeopleInfo.h"
#include "people/PeopleManager.h"

namespace testsupport {

// Empty when every invariant holds; otherwise the first broken one.
// `leftGame(id)`: true for an id that may stop resolving (the person left the game).
inline std::string CheckPersonInvariants(PeopleManager& pm, FamilyManager& fm,
                                         const std::function<bool(int)>& leftGame) {
    std::string err;
    auto resolves = [&](int id) { return pm.GetPeopleInfo(id) != nullptr || leftGame(id); };
    pm.ForEach([&](PeopleInfo* p) {
        if (!err.empty() || !p->IsActive) return;
        for (const auto* l : {&p->fatheridlist, &p->motheridlist, &p->spoucelist, &p->childrenList})
            for (int id : *l)
                if (!resolves(id)) err = "dangling id " + std::to_string(id) + " in " + std::to_string(p->PeoPleID);
        for (auto& f : p->friendlist)
            if (!resolves(f.first)) err = "dangling friend " + std::to_string(f.first);
        if (!p->IsDead()) {
            int living = 0;
            for (int id : p->spoucelist)
                if (PeopleInfo::IsCanUse(pm.GetPeopleInfo(id))) ++living;
            if (living > 1) err = "two living spouses of " + std::to_string(p->PeoPleID);
        } else if (p->Deposit() != 0 && p != fm.SelfInfo) {
            err = "a dead person keeps savings: " + std::to_string(p->PeoPleID);
        }
        int lastBirth = -2147483647, lastId = 0;
        bool seenUnresolved = false;
        for (int id : p->childrenList) {
            PeopleInfo* c = pm.GetPeopleInfo(id);
            if (!c) {
                seenUnresolved = true;
                continue;
            }
            if (seenUnresolved || c->dateofBirth < lastBirth || (c->dateofBirth == lastBirth && id < lastId))
                err = "children out of order in " + std::to_string(p->PeoPleID);
            lastBirth = c->dateofBirth;
            lastId = id;
        }
    });
    int players = 0;
    pm.ForEach([&](PeopleInfo* p) { players += p->PeoClass == PeoClass_yes_player; });
    if (err.empty() && players != 1) err = "players marked: " + std::to_string(players);
    if (err.empty() && pm.GetPeopleInfo(fm.selfinfoKey) != fm.SelfInfo) err = "player does not resolve";
    return err;
}

}  // namespace testsupport
