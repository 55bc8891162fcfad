#include "events/TongXueLiaoTianEvent.h"

#include "core/CommonData.h"
#include "core/DataEnum.h"
#include "core/GameDataManager.h"
#include "core/GameManager.h"
#include "core/LgManager.h"
#include "engine/Format.h"
#include "engine/Random.h"
#include "events/EventBox.h"
#include "names/PeopleName.h"
#include "people/FamilyManager.h"
#include "people/PeopleInfo.h"

TongXueLiaoTianEvent::TongXueLiaoTianEvent(int beginTime) : GameEvent(beginTime) {
    EndDay = -1;
    EventType = event_tongxueliaotian;
    Priority = low;
}

namespace {
// The classmate: the player's sex, flipped below the threshold, and a random name.
std::string Classmate(bool& sex, int32_t& surnameid, int32_t& nameid, int flip) {
    PeopleInfo* p = EventBox::Player();
    sex = p ? p->Sex : false;
    if (eng::Random::Range(0, 100) < flip) sex = !sex;
    int s = 0, n = 0;
    PeopleName::RandomFullName(sex, s, n);
    surnameid = s;
    nameid = n;
    return PeopleName::GetFullName(sex, s, n);
}
}  // namespace

bool TongXueLiaoTianEvent::Update(int day) {
    std::string name = Classmate(sex, surnameid, nameid, 50);
    std::string text = eng::Format(LgManager::GetEventLgById(103), name);
    EventBox::Record(text);
    EventBox::Show("", text, {LgManager::GetEventLgById(sex ? 104 : 105), LgManager::GetEventLgById(106)},
                   [this, name](int i) {
                       if (i != 0) return EventBox::FinishQuiet(this);
                       int r = eng::Random::Range(0, 3);
                       PeopleInfo* p = EventBox::Player();
                       bool other = p && p->Sex != sex;
                       std::string out = eng::Format(LgManager::GetEventLgById(other ? 107 + r : 110), name);
                       EventBox::Record(out);
                       EventBox::Show("", out, {EventBox::OkText()}, [this](int) { return EventBox::Finish(this); });
                       return 1;
                   });
    return true;
}
