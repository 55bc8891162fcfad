#include "events/TongXueLiaoTianEvent.h"

#include "core/CommonData.h"
#include "core/DataEnum.h"
#include "core/GameDataManager.h"
#include "core/GameManager.h"
#include "core/LgManager.h"
#include "engine/Format.h"
#include "engine/Random.h"
#include "events/EventBox.h"
#include "people/FamilyManager.h"
#include "people/PeopleInfo.h"

TongXueLiaoTianEvent::TongXueLiaoTianEvent(int beginTime) : GameEvent(beginTime) {
    EndDay = -1;
    EventType = event_tongxueliaotian;
    Priority = low;
}

bool TongXueLiaoTianEvent::Update(int day) {
    std::string name = EventBox::Classmate(sex, surnameid, nameid, 50);
    std::string text = eng::Format(LgManager::GetEventLgById(103), name);
    EventBox::RecordAndShow(text, {LgManager::GetEventLgById(sex ? 104 : 105), LgManager::GetEventLgById(106)},
                            [this, name](int i) {
                                if (i != 0) return EventBox::FinishQuiet(this);
                                int r = eng::Random::Range(0, 3);
                                PeopleInfo* p = EventBox::Player();
                                bool other = p && p->Sex != sex;
                                std::string out = eng::Format(LgManager::GetEventLgById(other ? 107 + r : 110), name);
                                EventBox::Conclude(this, out);
                                return 1;
                            });
    return true;
}
