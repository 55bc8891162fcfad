#pragma once
// Scripted draws of the game's global generator for one test:
//
//   testsupport::ScriptedRandom draws({49, 50});   // Random::Range(0, 100) gives 49, then 50
//   ... run the rule ...
//   EXPECT_EQ(draws.Left(), 0u);                     // every scripted draw was made
//
// The values are returned in order whatever the call (see engine/Random.h);
// one more draw, or a value the call cannot return, throws
// eng::ScriptedDrawError naming the draw, which fails the test. The previous
// global generator (seeded state included) comes back when the object goes.
// Code that takes a generator by reference is given
// eng::RandomGen::Scripted({...}) directly.
#include <initializer_list>
#include <utility>
#include <vector>

#include "engine/Random.h"

namespace testsupport {

class ScriptedRandom {
public:
    explicit ScriptedRandom(std::vector<double> values) : saved_(eng::Random::Global()) {
        eng::Random::Global() = eng::RandomGen::Scripted(std::move(values));
    }
    ScriptedRandom(std::initializer_list<double> values) : ScriptedRandom(std::vector<double>(values)) {}
    ~ScriptedRandom() { eng::Random::Global() = std::move(saved_); }
    ScriptedRandom(const ScriptedRandom&) = delete;
    ScriptedRandom& operator=(const ScriptedRandom&) = delete;

    // Scripted values not drawn yet, and draws made.
    size_t Left() const { return eng::Random::Global().ScriptedLeft(); }
    size_t Used() const { return eng::Random::Global().ScriptedUsed(); }

private:
    eng::RandomGen saved_;
};

} // namespace testsupport
