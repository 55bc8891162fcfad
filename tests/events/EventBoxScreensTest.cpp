// The first box of every life event class, on the game's own screen: each
// is put up over the main screen and written to screens/events/<class>.png.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "support/TestDriver.h"
#include "events/GameEventManager.h"
#include "ui/ShellTestEnv.h"

#include "EventCast.h"

TEST(EventBoxScreens, TheFirstBoxOfEveryEventClass) {
    ShellTestEnv env;
    ASSERT_TRUE(env.ToMainScreen());
    GameEventManager* gem = env.Data()->GameEventM();
    gem->RemoveAllEvent();
    std::set<int> types;
    for (const EventEntry& e : AllEventClasses()) {
        SCOPED_TRACE(e.name);
        EventCast cast;
        std::unique_ptr<GameEvent> ev = e.make(cast);
        types.insert(ev->EventType);
        GameEvent* raw = ev.get();
        gem->AddGameEvent(std::move(ev), true);
        ASSERT_TRUE(gem->UpdateEvent(cast.day));
        ASSERT_TRUE(env.Box()->IsShowIng());
        EXPECT_FALSE(env.Box()->destext.empty());
        EXPECT_EQ(env.Box()->destext.find("???"), std::string::npos) << env.Box()->destext;
        EXPECT_GE(env.Box()->ShownButtonCount(), 1);
        env.T().Frames(2);
        EXPECT_TRUE(env.T().Screenshot("events/" + e.name));
        env.Box()->Hide();
        raw->IsDone = true;
        gem->RemoveAllEvent();
    }
    // One entry per event class: the types 1..40.
    EXPECT_EQ(types.size(), 40u);
    EXPECT_EQ(*types.begin(), 1);
    EXPECT_EQ(*types.rbegin(), 40);
}
