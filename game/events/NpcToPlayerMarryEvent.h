#pragma once
// A lover proposes to the player.
#include <string>

#include "events/GameEvent.h"

class PeopleInfo;

class NpcToPlayerMarryEvent : public GameEvent {
public:
    NpcToPlayerMarryEvent(int beginTime, PeopleInfo* npcpeo, PeopleInfo* player);

    std::string chenghu;  // the partner's title, set when stepped
    PeopleInfo* targetpeo_npc = nullptr;
    PeopleInfo* targetpeo_player = nullptr;

    bool Update(int day) override;
    // 0 views the partner, 1 marries, 2 and 3 turn the proposal down.
    int XunWenBoxClick(int index);
    int BoxClick(int index);
};
