// A seeded crowd lived for a few years must come out the same, person by
// person, and leave the global generator where it always left it: careers,
// loves, births and deaths all draw from it, so any change in what the year
// draws, or in which order, shows here.
#include <gtest/gtest.h>

#include <cstdint>

#include "PeopleLongRun.h"
#include "economy/WorkInfo.h"

namespace {

struct Fnv {
    uint64_t h = 1469598103934665603ull;
    void Add(int64_t v) {
        for (int i = 0; i < 8; ++i) {
            h ^= static_cast<uint64_t>(v >> (8 * i)) & 0xffu;
            h *= 1099511628211ull;
        }
    }
};

// What the year decided about every person, not how it is saved.
uint64_t Outcome(LongRunWorld& world) {
    Fnv f;
    f.Add(world.w.pm->Count());
    world.w.pm->ForEach([&](PeopleInfo* p) {
        f.Add(p->PeoPleID);
        f.Add(p->IsActive);
        f.Add(p->DateOfDead);
        f.Add(p->Sex);
        f.Add(p->dateofBirth);
        f.Add(p->HuaiYunTime);
        f.Add(p->Deposit());
        f.Add(p->GetLearnLevel());
        for (int i = 0; i < PeoAttr_count; ++i) f.Add(p->GetPeoAttr(static_cast<PeoAttr>(i)));
        const WorkInfo* w = p->GetWorkInfo();
        f.Add(w ? w->WorkId : -1);
        f.Add(w ? w->GetLvl() : -1);
        f.Add(w ? w->Seed : -1);
        f.Add(w ? w->GetCOF() : -1);
        f.Add(w ? w->EntryTime : -1);
        PeopleInfo* s = p->Spouse();
        f.Add(s ? s->PeoPleID : -1);
        f.Add(static_cast<int64_t>(p->childrenList.size()));
        std::vector<CellDataInfo*> lovers;
        f.Add(p->GetLoversList(lovers));
    });
    // where the year left the global generator
    f.Add(eng::Random::Range(0, 1 << 30));
    return f.h;
}

}  // namespace

TEST(CrowdYear, SeededCrowdLivesTheSameYears) {
    LongRunWorld world(20260101);
    PeopleInfo* root = world.w.pm->GetPeopleInfo(world.w.fm->rootinfoKey);
    for (int i = 0; i < 300; ++i) {
        PeopleInfo* a = FamilyManager::GeneralLover(world.w.gdm->Day, root);
        a->PeoClass = PeoClass_yes;
        PeopleInfo* b = FamilyManager::GeneralLover(world.w.gdm->Day, a);
        FamilyManager::JieHun(a, b);
        FamilyManager::ShanChu(root, a);
    }
    world.LiveYear();
    const uint64_t first = Outcome(world);
    world.LiveYear();
    world.LiveYear();
    const uint64_t third = Outcome(world);
    EXPECT_EQ(first, 0x2b8948915ffabc40u);
    EXPECT_EQ(third, 0xfd66fc4f6c213e6cu);
}
