#pragma once
// A small game for the people tests: a scene root with its data holder, and
// helpers that make persons without drawing from the global generator.
#include <memory>
#include <string>
#include <vector>

#include "core/CommonData.h"
#include "core/GameDataManager.h"
#include "core/GameManager.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "events/GameEventManager.h"
#include "people/ChengHuUI.h"
#include "people/FamilyManager.h"
#include "people/PeopleInfo.h"
#include "people/PeopleManager.h"

struct PeopleWorld {
    static constexpr int kStartDay = 2022 * 360 - 359;

    std::unique_ptr<GameManager> gm;
    GameDataManager* gdm = nullptr;
    PeopleManager* pm = nullptr;
    FamilyManager* fm = nullptr;
    GameEventManager* gem = nullptr;

    PeopleWorld() {
        eng::Log::SetQuiet(true);
        gm = std::make_unique<GameManager>();
        gdm = GameManager::GameDataManager();
        pm = gdm->peopleM.get();
        fm = gdm->familyM.get();
        gem = gdm->gameEventM.get();
        gdm->Day = kStartDay;
        eng::Random::InitState(12345);
        QuietDays();
    }
    // The year's shared rule days set to 0, a day no calendar reaches, so
    // that only the rules a test switches on run.
    static void QuietDays() {
        PeopleManager::marryday = PeopleManager::loverday = PeopleManager::huaiyunday = 0;
        PeopleManager::workyearday = PeopleManager::deadday = PeopleManager::wentiday = 0;
        PeopleManager::faxianqinrenday = PeopleManager::xqLowDay = PeopleManager::yiwaiDay = 0;
    }
    ~PeopleWorld() {
        gm.reset();
        eng::Log::SetQuiet(false);
    }

    // A living person born `age` whole years (plus `extra` days) before today.
    PeopleInfo* Make(bool female, int age, int extra = 0) {
        PeopleInfo* p = pm->GeneralPeopleInfo(true);
        p->Sex = female;
        p->dateofBirth = gdm->Day - age * 360 - extra;
        p->DateOfYuJiDead = gdm->Day + 100 * 360;
        for (int i = 0; i < PeoAttr_count; ++i) p->SetPeoAttr(static_cast<PeoAttr>(i), 100);
        return p;
    }
    PeopleInfo* MakeBorn(bool female, int birthday) {
        PeopleInfo* p = Make(female, 0);
        p->dateofBirth = birthday;
        return p;
    }
    static void Parent(PeopleInfo* child, PeopleInfo* father, PeopleInfo* mother) {
        if (father) {
            child->SetFather(father);
            father->AddChildren(child);
        }
        if (mother) {
            child->SetMother(mother);
            mother->AddChildren(child);
        }
    }
    static void Marry(PeopleInfo* a, PeopleInfo* b) {
        a->AddSpouce(b);
        b->AddSpouce(a);
    }
    void SetPlayer(PeopleInfo* p) { fm->ChangeSelfInfoKey(p); }
    // Rebuilds the player-relation cache as on the first day of a year.
    void Prepare() { pm->PrepareData(gdm->Day); }
    TimeInfo Today() const { return CommonData::GetTimeInfo(gdm->Day); }
    // Settles whole days from today on, moving the day number.
    void LiveDays(int n) {
        for (int i = 0; i < n; ++i) {
            gdm->DailySettlement(CommonData::GetTimeInfo(gdm->Day));
            gdm->NextDay();
        }
    }
    // The kinship title of every listed person, read from its stamp.
    static std::vector<std::string> Titles(const std::vector<CellDataInfo*>& list) {
        std::vector<std::string> out;
        for (CellDataInfo* c : list) {
            auto* p = static_cast<PeopleInfo*>(c);
            out.push_back(ChengHuUI::GetChengHu(p->TempChengHu, p->TempSex, p->TempIsBig));
        }
        return out;
    }
};
