#pragma once
// A lover proposes to the player.
#include <string>

#include "events/GameEvent.h"
#include "people/PeopleInfo.h"

class NpcToPlayerMarryEvent : public GameEvent {
public:
    NpcToPlayerMarryEvent(int beginTime, PeopleInfo* npcpeo, PeopleInfo* player);

    std::string chenghu;
    PeopleInfo* targetpeo_npc = nullptr;
    PeopleInfo* targetpeo_player = nullptr;

    bool Update(int day) override;
};
