/*
 * Takes the player through the final exams of a school and then graduates them. Update opens the
 * first notice, and from there the clicks and screen callbacks drive the chain: BeginKaoShi builds
 * the exam list, ShowKaoShiTips and OpenKaoShi start each paper, and KaoShiResultCallback moves to
 * the next one or opens the report card, whose callback finishes the school. Later Update calls
 * only check that the chain is still alive. The two result lists and curkaoshiindex are shared by
 * all these steps.
 */
#include "events/SelfFinishSchoolEvent.h"

#include "core/CommonData.h"
#include "core/GameContext.h"
#include "core/GameManager.h"
#include "core/LgManager.h"
#include "core/ScreenRegistry.h"
#include "engine/Format.h"
#include "events/EventHelpers.h"
#include "people/PeopleInfo.h"
#include "school/ChengJiDanUI.h"
#include "school/KaoShiUI.h"
#include "school/SchoolInfo.h"

namespace {
KaoShiUI* Exam() {
    return GameManager::Instance ? GameManager::Instance->GetScreen<KaoShiUI>(ScreenId_KaoShiUI) : nullptr;
}
ChengJiDanUI* Card() {
    return GameManager::Instance ? GameManager::Instance->GetScreen<ChengJiDanUI>(ScreenId_ChengJiDanUI) : nullptr;
}
}  // namespace

SelfFinishSchoolEvent::SelfFinishSchoolEvent() : SelfFinishSchoolEvent(0, nullptr) {}

SelfFinishSchoolEvent::SelfFinishSchoolEvent(int beginTime, PeopleInfo* _targetPeo)
    : GameEvent(beginTime), targetPeo(_targetPeo) {
    EndDay = -1;
    EventType = event_biyeself;
    Priority = low;
}

bool SelfFinishSchoolEvent::Update(int) {
    if (!EventHelpers::PlayerOrStop(this) || !targetPeo) {
        DetachCallbacks();
        IsDone = true;
        return false;
    }
    // Must be set before the first box opens, because the whole callback chain reads targetSchool.
    targetSchool = targetPeo->GetSchoolInfo();
    if (isbegin) {
        if (ChainShowing()) return true;
        // The player left the paper by its back button. While that paper
        // is still the exam screen's, handing it in takes the chain up
        // again: the event waits, queued and not done, showing nothing.
        if (PaperWaiting()) return true;
        // Another paper has taken the exam screen (next year's graduation):
        // this chain can never go on. The school stays unfinished.
        DetachCallbacks();
        IsDone = true;
        return false;
    }
    isbegin = true;
    boxUp_ = EventHelpers::Show("", eng::Format(LgManager::GetLgById(63), targetSchool->GetName()),
                                {LgManager::GetLgById(76)}, [this](int type) { return BeginKaoShi(type); });
    return true;
}

int SelfFinishSchoolEvent::BeginKaoShi(int) {
    // The lists and the index are reset together, as the index points into the list that is filled
    // next.
    kaoshiresultlist_begin.clear();
    kaoshiresultlist_finish.clear();
    curkaoshiindex = 0;
    SchoolManager::GetSchoolKaoShiList(targetSchool->GetSchLvl(), kaoshiresultlist_begin, targetSchool->KeMuType,
                                       targetSchool->GetZhuanYe());
    ShowKaoShiTips();
    return 1;
}

void SelfFinishSchoolEvent::ShowKaoShiTips() {
    // Needs curkaoshiindex to be a valid position; KaoShiResultCallback checks this before it
    // comes back here.
    const KaoShiResultInfo& e = kaoshiresultlist_begin[static_cast<size_t>(curkaoshiindex)];
    boxUp_ = EventHelpers::Show("", eng::Format(LgManager::GetLgById(77), SchoolManager::GetSchoolActivityTempInfo(e.type).name),
                                {LgManager::GetLgById(78)}, [this](int type) { return OpenKaoShi(type); });
}

std::string SelfFinishSchoolEvent::KaoShiTitle() const {
    // The year comes from BeginDay, so the title stays the same however late the paper is opened.
    const int year = CommonData::GetTimeInfo(BeginDay).year;
    switch (targetSchool->GetSchLvl()) {
        case 1: return LgManager::GetLgById(80);
        case 2: return eng::Format(LgManager::GetLgById(81), targetSchool->GetName(), year);
        case 3: return eng::Format(LgManager::GetLgById(82), targetSchool->GetName(), year);
        case 4: return eng::Format(LgManager::GetLgById(83), year);
        case 5: return eng::Format(LgManager::GetLgById(84), year);
        case 6: return eng::Format(LgManager::GetLgById(85), year);
        case 7: return eng::Format(LgManager::GetLgById(86), year);
        default: return "";
    }
}

int SelfFinishSchoolEvent::OpenKaoShi(int) {
    // The box has been answered. Clearing the flag keeps ChainShowing from taking somebody else's
    // box for this event's own.
    boxUp_ = false;
    KaoShiUI* exam = Exam();
    if (!exam) {
        // No paper to sit (a game without its screens): nothing more can happen.
        IsDone = true;
        return 0;
    }
    const KaoShiResultInfo& e = kaoshiresultlist_begin[static_cast<size_t>(curkaoshiindex)];
    exam->Show(targetSchool, e.type, KaoShiTitle(), e.totalcount);
    exam->onfinishKaoshi = ExamCallback{this};
    return 0;
}

int SelfFinishSchoolEvent::KaoShiResultCallback(int num) {
    // Works on a copy, so the planned list stays as it was and the finished list collects the
    // scores. With three exams, the index becomes 1 and then 2 and a new notice follows each time;
    // at 3 the report card opens.
    KaoShiResultInfo r = kaoshiresultlist_begin[static_cast<size_t>(curkaoshiindex)];
    r.isfinish = true;
    r.correctnum = num;
    kaoshiresultlist_finish.push_back(r);
    ++curkaoshiindex;
    if (curkaoshiindex < static_cast<int>(kaoshiresultlist_begin.size())) {
        ShowKaoShiTips();
        return 1;
    }
    ChengJiDanUI* card = Card();
    if (!card) {
        IsDone = true;
        return 0;
    }
    card->Show(targetPeo, kaoshiresultlist_finish);
    card->onClickEvent = CardCallback{this};
    return 0;
}

// The only step of this event that calls FinishSchool, so a chain that ends earlier does not
// graduate the player.
int SelfFinishSchoolEvent::ChengJiDanCallback(int) {
    targetSchool->FinishSchool(targetPeo);
    return EventHelpers::Finish(this);
}

bool SelfFinishSchoolEvent::ChainShowing() const {
    // BoxIsShowing alone is not enough, since the box may belong to another event; boxUp_ tells
    // that this event put one up.
    if (GameContext::BoxIsShowing() && boxUp_) return true;
    if (KaoShiUI* exam = Exam(); exam && exam->IsShowIng()) return true;
    if (ChengJiDanUI* card = Card(); card && card->IsShowIng()) return true;
    return false;
}

bool SelfFinishSchoolEvent::PaperWaiting() const {
    KaoShiUI* exam = Exam();
    if (!exam) return false;
    // target returns null when the screen holds no callback or one of another type. Comparing ev
    // then tells this event's paper from that of another graduation.
    const auto* cb = exam->onfinishKaoshi.target<ExamCallback>();
    return cb && cb->ev == this;
}

// The screens' callbacks hold a plain pointer to this event, so they are cleared before Update
// marks it done. The ev test leaves callbacks set by another event in place.
void SelfFinishSchoolEvent::DetachCallbacks() {
    if (KaoShiUI* exam = Exam())
        if (auto* cb = exam->onfinishKaoshi.target<ExamCallback>(); cb && cb->ev == this) exam->onfinishKaoshi = nullptr;
    // A report card still on screen keeps its callback, so its button goes on working.
    if (ChengJiDanUI* card = Card(); card && !card->IsShowIng())
        if (auto* cb = card->onClickEvent.target<CardCallback>(); cb && cb->ev == this) card->onClickEvent = nullptr;
}
