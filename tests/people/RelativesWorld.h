#pragma once
// The family the relatives, friends, heir and estate tests play with: a male
// player of 40 with a working wife, a dead father and a living mother, a son of
// 16 at senior school and a daughter of 10, on 2066-04-11. The message box and
// the toast are the scene root's own; a rewarded-ad service without units
// grants every video at once.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "PeopleWorld.h"
#include "ads/AdsManager.h"
#include "economy/WorkInfo.h"
#include "school/SchoolInfo.h"
#include "school/SchoolManager.h"
#include "ui/LogUI.h"
#include "ui/PopBoxUI.h"
#include "support/Calendar.h"

struct RelativesWorld : PeopleWorld {
    static constexpr int kToday = testsupport::DayOf(2066, 4, 11);

    PeopleInfo* self = nullptr;
    PeopleInfo* wife = nullptr;
    PeopleInfo* father = nullptr;
    PeopleInfo* mother = nullptr;
    PeopleInfo* son = nullptr;
    PeopleInfo* daughter = nullptr;
    std::unique_ptr<AdsManager> ads;

    RelativesWorld() {
        gdm->Day = kToday;
        father = Make(false, 70);
        mother = Make(true, 68);
        Marry(father, mother);
        self = Make(false, 40);
        Parent(self, father, mother);
        father->DateOfDead = kToday - 400;
        wife = Make(true, 38);
        Marry(self, wife);
        wife->GetWorkInfo()->WorkId = WorkType_chushi;
        son = MakeBorn(false, testsupport::DayOf(2050, 3, 5));
        Parent(son, self, wife);
        daughter = Make(true, 10);
        Parent(daughter, self, wife);
        SetPlayer(self);
        fm->SetTiLi(300);
        ads = std::make_unique<AdsManager>();  // no unit: a video is granted inside PlayAds
    }

    PopBoxUI* Box() const { return gm->PopBoxUI(); }
    ::LogUI* Toast() const { return gm->LogUI(); }
    // The captions of the shown buttons, in slot order.
    std::vector<std::string> Buttons() const {
        std::vector<std::string> out;
        for (const auto& b : Box()->funcBtn)
            if (b.active) out.push_back(b.text);
        return out;
    }
    // Presses the shown button with this caption; -1 when there is none.
    int Press(const std::string& caption) {
        const auto& b = Box()->funcBtn;
        for (size_t i = 0; i < b.size(); ++i)
            if (b[i].active && b[i].text == caption) return Box()->popBoxInfo.onClickEvent(static_cast<int>(i));
        ADD_FAILURE() << "no button " << caption;
        return -1;
    }
    // The son at a senior school, science stream.
    void SonAtSeniorSchool() {
        SchoolInfo* si = son->GetSchoolInfo();
        si->SchoolType = SchoolType_gaozhong_0;
        si->IsFinish = false;
        si->BeginDay = kToday - 200;
        si->KeMuType = KeMuType_like;
    }
    int64_t Cof(PeopleInfo* p) const { return p->GetCofById(self->PeoPleID); }
};
