/*
 * Two subscribers append their number and each posted event to one shared list, which is then
 * compared whole, so delivery order counts too.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/Lifecycle.h"

using namespace eng;

TEST(Lifecycle, SubscribersGetEventsUntilTheyLeave) {
    std::vector<std::pair<int, LifeEvent>> got;
    int t1 = Lifecycle::Subscribe([&](LifeEvent e) { got.push_back({1, e}); });
    int t2 = 0;
    t2 = Lifecycle::Subscribe([&](LifeEvent e) {
        got.push_back({2, e});
        if (e == LifeEvent::Quit) Lifecycle::Unsubscribe(t1);  // leaves while being called
    });
    Lifecycle::Post(LifeEvent::Pause);
    Lifecycle::Post(LifeEvent::Quit);
    Lifecycle::Post(LifeEvent::Resume);
    using P = std::pair<int, LifeEvent>;
    // Subscriber 1 still records Quit because it is called before subscriber 2 removes it; only 2
    // sees Resume.
    EXPECT_EQ(got, (std::vector<P>{P{1, LifeEvent::Pause}, P{2, LifeEvent::Pause}, P{1, LifeEvent::Quit},
                                   P{2, LifeEvent::Quit}, P{2, LifeEvent::Resume}}));
    Lifecycle::Unsubscribe(t2);
    got.clear();
    Lifecycle::Post(LifeEvent::Pause);
    EXPECT_TRUE(got.empty());
}
