#pragma once
// Families for the family-tree tests and the benchmark, built by hand on a
// people world: exact small shapes, a deep line, and a large seeded family
// grown like a real one (a spouse each, 2..7 children, one chance in ten
// to stop after each birth) until 1500 children are born.
#include <deque>
#include <vector>

#include "PeopleWorld.h"
#include "engine/Random.h"

struct TreeFamily {
    PeopleWorld& w;
    explicit TreeFamily(PeopleWorld& world) : w(world) {}

    // A root born `years` years and `days` days before today, the family root.
    PeopleInfo* Root(int years = 60, int days = 0) {
        PeopleInfo* r = w.Make(false, years, days);
        w.fm->rootinfoKey = r->PeoPleID;
        return r;
    }
    // A child of parent (and the parent's spouse, when it has one), born
    // `order` days after the earlier siblings so the child order is the
    // order of the calls.
    PeopleInfo* Child(PeopleInfo* parent, bool female = false, int age = 10) {
        PeopleInfo* c = w.Make(female, age, -(order_++));
        PeopleInfo* other = parent->Spouse();
        PeopleInfo* father = parent->Sex ? other : parent;
        PeopleInfo* mother = parent->Sex ? parent : other;
        PeopleWorld::Parent(c, father, mother);
        return c;
    }
    // One line of `generations` persons from a new root; the last one.
    PeopleInfo* Line(int generations) {
        PeopleInfo* p = Root(90);
        for (int g = 1; g < generations; ++g) p = Child(p);
        return p;
    }
    // The large family from a seed: every descendant in turn, breadth
    // first, gets a spouse of the other sex and children until the budget
    // of births is spent. Returns the number of descendants, root included.
    int Grow(int seed, int budget = 1500) {
        eng::Random::InitState(seed);
        PeopleInfo* root = Root(180);
        std::deque<PeopleInfo*> open{root};
        int members = 1;
        while (!open.empty() && budget > 0) {
            PeopleInfo* p = open.front();
            open.pop_front();
            PeopleInfo* s = w.MakeBorn(!p->Sex, p->dateofBirth + eng::Random::Range(1, 361));
            for (int i = 0; i < PeoAttr_count; ++i) s->SetPeoAttr(static_cast<PeoAttr>(i), eng::Random::Range(100, 160));
            s->SurnameId = eng::Random::Range(0, 400);
            s->NameId = eng::Random::Range(0, 2000);
            PeopleWorld::Marry(p, s);
            const int n = eng::Random::Range(2, 8);
            for (int k = 0; k < n && budget > 0; ++k) {
                PeopleInfo* c = w.MakeBorn(eng::Random::Range(0, 2) == 1,
                                           p->dateofBirth + 22 * 360 + k * 500 + eng::Random::Range(0, 200));
                PeopleWorld::Parent(c, p->Sex ? s : p, p->Sex ? p : s);
                c->SurnameId = root->SurnameId;
                c->NameId = eng::Random::Range(0, 2000);
                // Those born long ago have died; their places stay.
                if (c->dateofBirth < w.gdm->Day - 85 * 360) c->DateOfDead = c->dateofBirth + 85 * 360;
                --budget;
                ++members;
                open.push_back(c);
                if (eng::Random::Range(0, 100) < 10) break;
            }
        }
        return members;
    }

private:
    int order_ = 1;
};
