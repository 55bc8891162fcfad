#include <gtest/gtest.h>

#include <memory>

#include "core/CommonData.h"
#include "core/GameDataManager.h"
#include "core/GameManager.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "events/GameEventManager.h"
#include "people/FamilyManager.h"
#include "people/PeopleInfo.h"
#include "people/PeopleManager.h"
#include "school/SchoolInfo.h"
#include "ui/PopBoxUI.h"

namespace {
constexpr int kYearStart = 2030 * 360 - 359;

struct SchoolWorld {
    std::unique_ptr<GameManager> gm;
    GameDataManager* gdm = nullptr;
    PeopleInfo* player = nullptr;
    SchoolWorld() {
        eng::Log::SetQuiet(true);
        gm = std::make_unique<GameManager>();
        gdm = GameManager::GameDataManager();
        gdm->Day = kYearStart + 359;
        player = Make(false, 12);
        gdm->FamilyM()->ChangeSelfInfoKey(player);
        eng::Random::InitState(99);
    }
    ~SchoolWorld() {
        gm.reset();
        eng::Log::SetQuiet(false);
    }
    PeopleInfo* Make(bool female, int age) {
        PeopleInfo* p = gdm->PeopleM()->GeneralPeopleInfo(true);
        p->Sex = female;
        p->dateofBirth = gdm->Day - age * 360;
        p->DateOfYuJiDead = gdm->Day + 100 * 360;
        for (int i = 0; i < PeoAttr_count; ++i) p->SetPeoAttr(static_cast<PeoAttr>(i), 100);
        return p;
    }
    // Enrolled in a primary school whose six years end on this year's last day.
    void EnrolPrimary(PeopleInfo* p) {
        SchoolInfo offer;
        offer.SchoolType = 102;
        offer.Seed = 4242;
        p->GotoSchool(&offer, kYearStart - 5 * 360, 0);
        p->XueLi = XueLi_youeryuan;
    }
};
}  // namespace

TEST(YearlySchoolStep, OtherPersonGraduatesWithScoresAndOneMoreLevel) {
    SchoolWorld w;
    PeopleInfo* npc = w.Make(true, 12);
    w.EnrolPrimary(npc);
    int64_t before = npc->GetLearnLevel();
    npc->GetSchoolInfo()->DailySettlement(CommonData::GetTimeInfo(w.gdm->Day), npc);
    SchoolInfo* s = npc->GetSchoolInfo();
    EXPECT_TRUE(s->IsFinish);
    EXPECT_EQ(npc->XueLi, XueLi_xiaoxue);
    EXPECT_EQ(s->GetKaoSiTotalFenShu(), 300);
    EXPECT_GE(s->GetKaoSiFenShu(), 0);
    EXPECT_LE(s->GetKaoSiFenShu(), 300);
    EXPECT_GT(npc->GetLearnLevel(), before);
    // A second step does nothing more.
    s->DailySettlement(CommonData::GetTimeInfo(w.gdm->Day), npc);
    EXPECT_EQ(npc->XueLi, XueLi_xiaoxue);
}

TEST(YearlySchoolStep, ThePlayerGraduatesThroughTheGraduationEvent) {
    SchoolWorld w;
    w.EnrolPrimary(w.player);
    GameEventManager* gem = w.gdm->GameEventM();
    w.player->GetSchoolInfo()->DailySettlement(CommonData::GetTimeInfo(w.gdm->Day), w.player);
    EXPECT_FALSE(w.player->GetSchoolInfo()->IsFinish);
    ASSERT_EQ(gem->GetGameEventListSize(), 1);
    EXPECT_EQ(gem->TopGameEvent()->EventType, event_biyeself);

    PopBoxUI* box = w.gm->PopBoxUI();
    EXPECT_TRUE(gem->UpdateEvent(w.gdm->Day));
    ASSERT_TRUE(box->IsShowIng());
    box->BtnClickEvent(0);
    EXPECT_FALSE(box->IsShowIng());
    EXPECT_TRUE(w.player->GetSchoolInfo()->IsFinish);
    EXPECT_EQ(w.player->XueLi, XueLi_xiaoxue);
    EXPECT_EQ(w.player->GetSchoolInfo()->GetKaoSiTotalFenShu(), 300);
    EXPECT_FALSE(gem->UpdateEvent(w.gdm->Day));
    EXPECT_EQ(gem->GetGameEventListSize(), 0);
}

TEST(YearlySchoolStep, SeniorStreamSplitForOthersInTheFirstYear) {
    SchoolWorld w;
    PeopleInfo* npc = w.Make(false, 15);
    SchoolInfo offer;
    offer.SchoolType = 303;
    offer.Seed = 1;
    npc->GotoSchool(&offer, kYearStart, 0);
    npc->GetSchoolInfo()->DailySettlement(CommonData::GetTimeInfo(w.gdm->Day), npc);
    int km = npc->GetSchoolInfo()->KeMuType;
    EXPECT_TRUE(km == KeMuType_like || km == KeMuType_wenke);
    std::vector<SchoolLearnInfo*> cur;
    npc->GetSchoolInfo()->GetCurLearnList(cur);
    EXPECT_EQ(cur.size(), 6u);
    EXPECT_FALSE(npc->GetSchoolInfo()->IsFinish);
}
