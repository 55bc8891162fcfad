/*
 * Puts six related people straight into the live game data of a ShellTestEnv, where the screens
 * read them. The constructor sets the game day, creates the people through the game's own
 * PeopleManager, ties them together with PeopleWorld's static helpers and ends by making self the
 * player. The game data must therefore exist before one is constructed; Dates::SetUp reaches the
 * main screen first. The env is held by reference and has to outlive the family.
 */
#pragma once
// A fixed family in the whole game, for the people screens' tests: the
// player of 40 with a working wife, a dead father and a living mother, a son
// of 16 at a senior school (science) and a daughter of 10, on 2066-04-11.
#include "../ui/ShellTestEnv.h"
#include "PeopleWorld.h"
#include "economy/WorkInfo.h"
#include "people/PeopleManager.h"
#include "school/SchoolInfo.h"
#include "school/SchoolManager.h"
#include "support/Calendar.h"

struct ShellFamily {
    static constexpr int kToday = testsupport::DayOf(2066, 4, 11);

    ShellTestEnv& env;
    PeopleInfo* self = nullptr;
    PeopleInfo* wife = nullptr;
    PeopleInfo* father = nullptr;
    PeopleInfo* mother = nullptr;
    PeopleInfo* son = nullptr;
    PeopleInfo* daughter = nullptr;

    explicit ShellFamily(ShellTestEnv& e) : env(e) {
        PeopleManager* pm = env.Data()->peopleM.get();
        env.Data()->Day = kToday;
        // birthday is a day number, not an age: a year counts 360 days here, so an age of 70 is
        // kToday - 25200.
        auto make = [&](bool female, int birthday, int surname, int name) {
            PeopleInfo* p = pm->GeneralPeopleInfo(true);
            p->Sex = female;
            p->dateofBirth = birthday;
            p->DateOfYuJiDead = kToday + 100 * 360;
            p->SurnameId = surname;
            p->NameId = name;
            p->PeoClass = PeoClass_yes;
            // The values 60, 73, 86 and so on differ per attribute, so two swapped ones would show
            // on a screen.
            for (int i = 0; i < PeoAttr_count; ++i) p->SetPeoAttr(static_cast<PeoAttr>(i), 60 + 13 * i);
            return p;
        };
        father = make(false, kToday - 70 * 360, 3, 12);
        mother = make(true, kToday - 68 * 360, 8, 40);
        self = make(false, kToday - 40 * 360 - 20, 3, 120);
        wife = make(true, kToday - 38 * 360, 15, 300);
        son = make(false, testsupport::DayOf(2050, 3, 5), 3, 77);
        daughter = make(true, kToday - 10 * 360, 3, 901);
        PeopleWorld::Marry(father, mother);
        PeopleWorld::Parent(self, father, mother);
        PeopleWorld::Marry(self, wife);
        PeopleWorld::Parent(son, self, wife);
        PeopleWorld::Parent(daughter, self, wife);
        father->DateOfDead = kToday - 400;
        wife->GetWorkInfo()->WorkId = WorkType_chushi;
        SchoolInfo* si = son->GetSchoolInfo();
        si->SchoolType = SchoolType_gaozhong_0;
        si->IsFinish = false;
        si->BeginDay = kToday - 200;
        si->KeMuType = KeMuType_like;
        daughter->XueLi = XueLi_xiaoxue;
        self->SetInitDeposit(1000000);
        env.Data()->familyM->ChangeSelfInfoKey(self);
        env.Data()->familyM->SetTiLi(300);
    }
    // The captions of the shown box buttons, in slot order.
    std::vector<std::string> Buttons() const {
        // Hidden slots are skipped, so an index in this list can be lower than the slot number
        // that BtnClickEvent takes.
        std::vector<std::string> out;
        for (const auto& b : env.Box()->funcBtn)
            if (b.active) out.push_back(b.text);
        return out;
    }
    void Shot(const std::string& name) {
        // Two frames run first, so that the picture holds the state just set.
        env.T().Frames(2);
        EXPECT_TRUE(env.T().Screenshot(name));
    }
};
