// The yes-or-no check of a job's terms decides without the terms text; it
// must give the verdict the text gives, for every job, level and person.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/GameDataManager.h"
#include "core/GameManager.h"
#include "core/PeoAttr.h"
#include "economy/WorkInfo.h"
#include "economy/WorkManager.h"
#include "engine/Log.h"
#include "people/PeopleInfo.h"
#include "people/PeopleManager.h"

namespace {

struct Game {
    std::unique_ptr<GameManager> gm;
    GameDataManager* gdm = nullptr;
    Game() {
        eng::Log::SetQuiet(true);
        gm = std::make_unique<GameManager>();
        gdm = GameManager::GameDataManager();
        gdm->Day = 2040 * 360 - 359;
    }
    ~Game() {
        gm.reset();
        eng::Log::SetQuiet(false);
    }
    PeopleInfo* Person() {
        PeopleInfo* p = gdm->PeopleM()->GeneralPeopleInfo(true);
        p->dateofBirth = gdm->Day - 30 * 360;
        return p;
    }
};

WorkInfo Job(int id, int lvl, int seed, int favour) {
    WorkInfo w;
    w.WorkId = id;
    w.SetLvl(lvl);
    w.Seed = seed;
    w.AddCOF(favour);
    return w;
}

std::vector<int> AllJobs() {
    std::vector<int> ids;
    for (int id = 1; id <= 9; ++id) ids.push_back(id);
    for (int id = 1000; id <= 1108; ++id) ids.push_back(id);
    for (int id = 10000; id <= 10013; ++id) ids.push_back(id);
    return ids;
}

// Attributes exactly at the job's bounds, knowledge exactly as asked; `miss`
// moves one of them (index into the attribute list, -1 the knowledge) one
// step to the wrong side.
void FitTo(PeopleInfo* p, const WorkInfo& w, int miss) {
    WorkTermInfo t = w.GetWorkTermInfo();
    for (int i = 0; i < PeoAttr_count; ++i) p->SetPeoAttr(static_cast<PeoAttr>(i), 0);
    p->SetLearnLevel(std::max(0, t.learnvalue - (miss == -1 ? 1 : 0)));
    for (size_t i = 0; i < t.peopleattrlist.size(); ++i) {
        const auto& d = t.peopleattrlist[i];
        const bool upper = w.WorkId == workType_skill_guyongbing && (d.v1 == PeoAttr_lx || d.v1 == PeoAttr_ms);
        int v = d.v2;
        if (static_cast<int>(i) == miss) v += upper ? 1 : -1;
        p->SetPeoAttr(static_cast<PeoAttr>(d.v1), v);
    }
}

}  // namespace

TEST(JobTermsCheck, VerdictOfTheCheckIsTheVerdictOfTheText) {
    Game g;
    PeopleInfo* p = g.Person();
    int checked = 0, met = 0;
    for (int id : AllJobs()) {
        for (int lvl : {0, 1, 7, 10, 14, 15, 29, 30}) {
            for (int favour : {99, 100}) {
                WorkInfo w = Job(id, lvl, id * 7919 + lvl, favour);
                const int attrs = static_cast<int>(w.GetWorkTermInfo().peopleattrlist.size());
                for (int miss = -2; miss < attrs; ++miss) {
                    FitTo(p, w, miss);
                    for (bool isaddmyd : {false, true}) {
                        std::string text;
                        const bool byText = WorkManager::GetWorkTermStr(w, p, isaddmyd, text);
                        ASSERT_EQ(WorkManager::IsFuHe(w, p, isaddmyd), byText)
                            << "job " << id << " level " << lvl << " favour " << favour << " miss " << miss
                            << " isaddmyd " << isaddmyd << " terms " << text;
                        ++checked;
                        met += byText;
                    }
                }
            }
        }
    }
    // both verdicts were met many times over
    EXPECT_GT(met, 100);
    EXPECT_GT(checked - met, 1000);
}

TEST(JobTermsCheck, NobodyAndAnUnknownJob) {
    Game g;
    // a check without a person meets no term but an absent knowledge term
    for (int id : AllJobs()) {
        WorkInfo w = Job(id, 3, 11, 100);
        std::string text;
        EXPECT_EQ(WorkManager::IsFuHe(w, nullptr, true), WorkManager::GetWorkTermStr(w, nullptr, true, text)) << id;
    }
    // an id outside the tables asks nothing but the favour
    WorkInfo odd = Job(77, 3, 11, 99);
    EXPECT_TRUE(WorkManager::IsFuHe(odd, g.Person(), false));
    EXPECT_FALSE(WorkManager::IsFuHe(odd, g.Person(), true));
}
