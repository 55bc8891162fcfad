#pragma once
// A running game on a fixed day, for the event tests: the managers, the
// message box and a player.
#include <memory>

#include "core/GameDataManager.h"
#include "core/GameManager.h"
#include "engine/Log.h"
#include "events/GameEventManager.h"
#include "people/FamilyManager.h"
#include "people/PeopleInfo.h"
#include "people/PeopleManager.h"
#include "ui/PopBoxUI.h"

struct EventWorld {
    std::unique_ptr<GameManager> gm;
    GameDataManager* gdm = nullptr;
    GameEventManager* gem = nullptr;
    PopBoxUI* box = nullptr;
    PeopleInfo* player = nullptr;
    int day = 0;

    explicit EventWorld(int today) : day(today) {
        eng::Log::SetQuiet(true);
        gm = std::make_unique<GameManager>();
        gdm = GameManager::GameDataManager();
        gem = gdm->GameEventM();
        box = gm->PopBoxUI();
        gdm->Day = day;
    }
    ~EventWorld() {
        gm.reset();
        eng::Log::SetQuiet(false);
    }
    // A new person of the given age (sex as drawn) who lives another hundred years.
    PeopleInfo* NewPerson(int age) {
        PeopleInfo* p = gdm->PeopleM()->GeneralPeopleInfo(true);
        p->dateofBirth = day - age * 360;
        p->DateOfYuJiDead = day + 100 * 360;
        return p;
    }
    PeopleInfo* MakePerson(bool female, int age) {
        PeopleInfo* p = NewPerson(age);
        p->Sex = female;
        return p;
    }
    // Makes the person the player.
    void SetPlayer(PeopleInfo* p) {
        player = p;
        gdm->FamilyM()->ChangeSelfInfoKey(p);
    }
};
