#include <gtest/gtest.h>

#include <array>
#include <iostream>
#include <set>

#include "people/PeopleLongRun.h"
#include "school/SchoolInfo.h"

// The people's long run with real schooling. The world's persons place
// themselves at schools, study, graduate and choose the next school by
// their scores. By the graduates' yardstick a pupil reaches about
// 0.85 x school quality x study efficiency of the standard student, so few
// clear the university line (62 % of 750) and hardly anyone the master's
// (78 %); the run therefore asks for school graduates up to senior school and
// reports the rest.
TEST(SchoolLongRun, TheWorldClimbsTheLadderOverTwoHundredYears) {
    LongRunWorld world(20260101);
    std::array<std::set<int>, 8> byLevel;  // persons seen with each highest finished level
    std::array<std::set<int>, 8> enrolled;  // persons seen at school at each level
    for (int y = 0; y < 200; ++y) {
        world.LiveYear();
        world.w.pm->ForEach([&](PeopleInfo* p) {
            int x = static_cast<int>(p->XueLi);
            ASSERT_GE(x, 0);
            ASSERT_LE(x, 7);
            byLevel[static_cast<size_t>(x)].insert(p->PeoPleID);
            const SchoolInfo* s = p->GetSchoolInfo();
            int l = s->GetSchLvl();
            ASSERT_GE(l, 0);
            ASSERT_LE(l, 7);
            if (p->IsStudent()) enrolled[static_cast<size_t>(l)].insert(p->PeoPleID);
            ASSERT_LE(s->GetKaoSiFenShu(), s->GetKaoSiTotalFenShu());
        });
    }
    for (int level = 1; level <= 4; ++level) {
        EXPECT_GT(enrolled[static_cast<size_t>(level)].size(), 0u) << level;
        EXPECT_GT(byLevel[static_cast<size_t>(level)].size(), 0u) << level;
    }
    std::cout << "finished level 1..7:";
    for (int level = 1; level <= 7; ++level) std::cout << " " << byLevel[static_cast<size_t>(level)].size();
    std::cout << "; at school 1..7:";
    for (int level = 1; level <= 7; ++level) std::cout << " " << enrolled[static_cast<size_t>(level)].size();
    std::cout << "\n";
}
