#pragma once
// Small game worlds for the school rules and screens without a window: a
// scene root with the player (aged `age`) and helpers to make persons and
// enrol them; the screens' world also plugs in the exam screen and the report
// card without panels and scripts the report card's draws.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/CommonData.h"
#include "core/GameDataManager.h"
#include "core/GameManager.h"
#include "core/ScreenRegistry.h"
#include "economy/ChengJiuManager.h"
#include "economy/TaskManager.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "people/FamilyManager.h"
#include "people/PeopleInfo.h"
#include "people/PeopleManager.h"
#include "school/ChengJiDanUI.h"
#include "school/KaoShiUI.h"
#include "school/SchoolInfo.h"
#include "support/LaidOutScreen.h"

namespace schooltest {

constexpr int kYearStart = 2030 * 360 - 359;

// The scene root on this year's last day, with no school screen plugged in.
struct SchoolWorld {
    std::unique_ptr<GameManager> gm;
    GameDataManager* gdm = nullptr;
    PeopleInfo* player = nullptr;

    explicit SchoolWorld(int age = 12) {
        eng::Log::SetQuiet(true);
        gm = std::make_unique<GameManager>();
        gdm = GameManager::GameDataManager();
        gdm->Day = kYearStart + 359;
        player = Make(false, age);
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
    static void Enrol(PeopleInfo* p, int schoolid, int beginDay, int seed = 4242, int zhuanye = 0) {
        SchoolInfo offer;
        offer.SchoolType = schoolid;
        offer.Seed = seed;
        p->GotoSchool(&offer, beginDay, zhuanye);
    }
};

struct SchoolScreensWorld : SchoolWorld {
    testsupport::LaidOutScreen<KaoShiUI> exam{"kaoshi"};
    testsupport::LaidOutScreen<ChengJiDanUI> card{"chengjidan"};

    explicit SchoolScreensWorld(int age = 12) : SchoolWorld(age) {
        gm->RegisterScreen(ScreenId_KaoShiUI, &exam);
        gm->RegisterScreen(ScreenId_ChengJiDanUI, &card);
    }
    // Today's task of that kind (made when missing) and its count.
    TaskInfo* Task(TaskType t) {
        TaskManager* tm = gdm->ChengJiuM()->TaskM();
        for (auto& task : tm->taskList)
            if (task->TaskId == t) return task.get();
        return tm->CreateTaskInfo(t, TaskRewardType{}, 1, 1000);
    }
    int64_t TaskCount(TaskType t) { return Task(t)->GetCurProcess(); }
    // Every subject of the record scores this share of its daily maximum.
    static void SetRate(PeopleInfo* p, float rate) {
        std::vector<SchoolLearnInfo*> all;
        p->GetSchoolInfo()->GetAllLearnList(all);
        for (auto* l : all) l->TempStandardScoreRate = rate;
    }
    // The draws the report card takes after its daily marks when it stores
    // the score total/full: twelve for the attribute reward (each normal
    // draw pinned to its mean) and the grade rank, pinned to the class rank.
    static std::vector<double> RewardAndRankDraws(SchoolInfo* s, int total, int full) {
        const int keepT = s->GetKaoSiFenShu(), keepM = s->GetKaoSiTotalFenShu();
        s->SetKaoSiFenShu(total);
        s->SetKaoSiTotalFenShu(full);
        Data_2 banji, nianji;
        s->GetTotalScoreRank(banji, nianji);
        s->SetKaoSiFenShu(keepT);
        s->SetKaoSiTotalFenShu(keepM);
        std::vector<double> v;
        for (int i = 0; i < 6; ++i) {
            v.push_back(1.0);
            v.push_back(0.0);
        }
        v.push_back(banji.v1);
        return v;
    }
    // A pinned daily mark: the normal draw at its mean (and, for a mark at
    // the maximum, a keep-draw of 50, which never takes a point off).
    static std::vector<double> DailyDraws(bool atMax) {
        std::vector<double> v{1.0, 0.0};
        if (atMax) v.push_back(50);
        return v;
    }
};

}  // namespace schooltest

#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "support/TestDriver.h"

namespace schooltest {

// A tap at the middle of a node, through hit testing.
inline void Tap(eng::TestDriver& t, eng::Node* n) {
    eng::Rect r = n->WorldRect();
    t.ClickAt(t.GetCanvas().CanvasToScreen({r.x + r.w / 2, r.y + r.h / 2}));
}

// Every text under the node that is shown has room for its lines.
inline void ExpectTextsFit(eng::Node* n) {
    if (!n->ActiveSelf()) return;
    if (auto* t = n->Get<eng::Text>(); t && !t->GetText().empty()) {
        if (t->wrap) EXPECT_LE(t->PreferredHeight(), n->Height() + 1) << n->Path() << ": " << t->GetText();
        else EXPECT_LE(t->PreferredWidth(), n->Width() + 1) << n->Path() << ": " << t->GetText();
    }
    for (size_t i = 0; i < n->ChildCount(); ++i) ExpectTextsFit(n->Child(i));
}

}  // namespace schooltest
