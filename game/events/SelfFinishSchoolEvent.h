#pragma once
// The player's graduation: an announcement, then for each subject of the
// level's exam an announcement and a paper on the exam screen, then the
// report card, whose button finishes the school. A chain left by the exam
// screen's back button stays queued and not done, stepping without a box
// (the year runs on a day per frame), for as long as its paper is the exam
// screen's: handing that paper in takes the chain up again. The school stays
// unfinished, the next year's school step starts a new graduation, and once
// the new one opens its paper the old chain ends quietly.
#include <cstdint>
#include <vector>

#include "events/GameEvent.h"
#include "school/SchoolManager.h"

class PeopleInfo;

class SelfFinishSchoolEvent : public GameEvent {
public:
    SelfFinishSchoolEvent();
    SelfFinishSchoolEvent(int beginTime, PeopleInfo* _targetPeo);

    SchoolInfo* targetSchool = nullptr;
    PeopleInfo* targetPeo = nullptr;
    int32_t curkaoshiindex = 0;
    std::vector<KaoShiResultInfo> kaoshiresultlist_begin;
    std::vector<KaoShiResultInfo> kaoshiresultlist_finish;
    bool isbegin = false;

    bool Update(int day) override;
    // The first announcement's button: the level's exam list, then the first subject.
    int BeginKaoShi(int type);
    // Announces subject curkaoshiindex; its button opens the paper.
    void ShowKaoShiTips();
    int OpenKaoShi(int type);
    // The exam screen's hand-in: the result row of this subject, then the next
    // announcement (1: the box stays with it) or the report card (0).
    int KaoShiResultCallback(int num);
    // The report card's button: the school is finished and the event ends.
    int ChengJiDanCallback(int type);
    // The paper's title for the school level and the event's year.
    std::string KaoShiTitle() const;

private:
    // The callbacks given to the exam screen and the report card; they name
    // this event, so it can take them back when it ends first.
    struct ExamCallback {
        SelfFinishSchoolEvent* ev;
        int operator()(int num) const { return ev->KaoShiResultCallback(num); }
    };
    struct CardCallback {
        SelfFinishSchoolEvent* ev;
        int operator()(int type) const { return ev->ChengJiDanCallback(type); }
    };
    // True while one of the chain's boxes or screens is up.
    bool ChainShowing() const;
    // True while the exam screen would still hand its paper in to this event.
    bool PaperWaiting() const;
    // Takes this event's callbacks back from the exam screen and the card.
    void DetachCallbacks();
    bool boxUp_ = false;  // one of the chain's announcements is in the box
};
