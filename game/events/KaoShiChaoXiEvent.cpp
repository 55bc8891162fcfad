/*
 * Asks the player how to treat a classmate who wants to copy in an exam, then shows one result.
 * Update obtains the classmate's name and hands it to the callback, which turns the answer into a
 * text and concludes the event. Only the second answer is left to chance, and only its last
 * outcome changes an attribute.
 */
#include "events/KaoShiChaoXiEvent.h"

#include "core/CommonData.h"
#include "core/DataEnum.h"
#include "core/GameDataManager.h"
#include "core/GameManager.h"
#include "core/LgManager.h"
#include "engine/Format.h"
#include "engine/Random.h"
#include "events/EventHelpers.h"
#include "people/FamilyManager.h"
#include "people/PeopleInfo.h"

KaoShiChaoXiEvent::KaoShiChaoXiEvent(int beginTime) : GameEvent(beginTime) {
    EndDay = -1;
    EventType = event_kaoshichaoxi;
    Priority = low;
}

bool KaoShiChaoXiEvent::Update(int day) {
    if (!EventHelpers::PlayerOrStop(this)) return false;
    // The callback keeps its own copy of the name, so question and result speak of the same
    // classmate.
    std::string name = EventHelpers::Classmate(sex, surnameid, nameid, 10);
    std::string text = eng::Format(LgManager::GetEventLgById(118), name);
    // The text ids do not run in answer order: 119, 120, 121 and 127 are the answers, while 122 is
    // already the result of the first one.
    EventHelpers::RecordAndShow(text,
                            {LgManager::GetEventLgById(119), LgManager::GetEventLgById(120),
                             LgManager::GetEventLgById(121), LgManager::GetEventLgById(127)},
                            [this, name](int i) {
                                std::string out;
                                if (i == 0) {
                                    out = eng::Format(LgManager::GetEventLgById(122), name);
                                } else if (i == 1) {
                                    // One draw is split three ways: below 40 gives text 123, 40 to
                                    // 79 gives 124, and 80 or more gives 125 with a loss. The
                                    // second test needs no lower bound because the first has taken
                                    // the smaller draws.
                                    int r = eng::Random::Range(0, 100);
                                    if (r < 40) {
                                        out = eng::Format(LgManager::GetEventLgById(123), name);
                                    } else if (r < 80) {
                                        out = eng::Format(LgManager::GetEventLgById(124), name);
                                    } else {
                                        // The same object is applied and printed, so the text
                                        // shows the loss that was drawn.
                                        PeoAttrInfo c(PeoAttr_xq, -eng::Random::Range(1, 4));
                                        if (PeopleInfo* p = GameContext::Player()) p->AddPeoAttr(c);
                                        out = eng::Format(LgManager::GetEventLgById(125), name) + "\n" +
                                              DataEnum::PeoAttrChange(c);
                                    }
                                } else if (i == 2) {
                                    out = eng::Format(LgManager::GetEventLgById(126), name);
                                } else {
                                    // Takes index 3 and any other value not caught above.
                                    out = eng::Format(LgManager::GetEventLgById(128), name);
                                }
                                EventHelpers::Conclude(this, out);
                                return 1;
                            });
    return true;
}
