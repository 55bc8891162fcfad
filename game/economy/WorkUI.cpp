/*
 * Runs the two-tab job screen: offers from the WorkManager's market, filtered by whether the
 * player meets their terms, and the page of the job the player holds. The constructor finds the
 * layout's parts, Init hooks up the list, and UpdateInfo fills whichever tab curindex names.
 * Handlers change a flag, the market or the player's job record and then redraw, directly or when
 * the result box is answered. The rows and selDateInfo point at offers owned by the market, so a
 * row click counts only while shownEdition_ matches the market's edition.
 */
#include "economy/WorkUI.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/CommonData.h"
#include "core/GameContext.h"
#include "core/GameDataManager.h"
#include "core/GameManager.h"
#include "core/LgManager.h"
#include "core/MusicManager.h"
#include "core/RecordManager.h"
#include "core/ScreenRegistry.h"
#include "economy/AbilityListUI.h"
#include "economy/ChengJiuManager.h"
#include "economy/TaskManager.h"
#include "economy/WorkInfo.h"
#include "economy/WorkManager.h"
#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "events/minigames/HanZIGameUI.h"
#include "people/FamilyManager.h"
#include "people/PeopleInfo.h"
#include "school/SchoolInfo.h"
#include "school/SchoolLearnInfo.h"
#include "ui/PopBoxUI.h"
#include "ui/ScroViewCell.h"
#include "ui/ScroViewList.h"

namespace {
// Init copies this into costlitiarr, which supplies both the cost labels and the charge itself.
constexpr int ActionStamina = 20;
// Indexed by action number and used for the log line only, so the order must follow the action
// buttons.
const char* const EventNames[WorkUI::ActionCount] = {"MyWorkEvent_hardwork", "MyWorkEvent_learn",
                                                       "MyWorkEvent_eatfood", "MyWorkEvent_jinsheng",
                                                       "MyWorkEvent_leavejob"};

// Null while there is no game data; callers test for it.
WorkManager* Market() {
    GameDataManager* d = GameContext::Data();
    return d ? d->WorkM() : nullptr;
}

void CountGoal(ChengJiuType t) {
    GameDataManager* d = GameContext::Data();
    if (d && d->ChengJiuM()) d->ChengJiuM()->AddCurProcess(t);
}

void SetText(eng::Text* t, const std::string& s) {
    if (t) t->SetText(s);
}

// A box with a single button; the callback runs on its answer, which is where the screen gets
// redrawn.
PopBoxInfo OneButtonBox(std::string des, PopBoxDelegate cb) {
    PopBoxInfo info;
    info.des = std::move(des);
    info.btnTitle[0] = LgManager::GetLgById(27);
    info.onClickEvent = std::move(cb);
    return info;
}

void ShowBox(const PopBoxInfo& info) {
    if (PopBoxUI* box = GameContext::Box()) box->Show(info);
}
}  // namespace

WorkUI::WorkUI(eng::Node* root) : ScreenBase(root, LayoutFile) {
    const char* tabs[2] = {"tabs/markettab", "tabs/selftab"};
    for (int i = 0; i < 2; ++i) {
        functogarr[i] = Part<eng::Toggle>(tabs[i]);
        functextarr[i] = Part<eng::Text>(std::string(tabs[i]) + "/Label");
        functogarr[i]->onValueChanged = [this, i](bool on) {
            // SetWorkTypeFun stores curindex before it sets the toggles, so the tab it turns on
            // fails this test and cannot start a second switch.
            if (on && i != curindex) FuncNodeClick(i);
        };
    }
    workmarketNode = Part("market");
    canuseToggle = Part<eng::Toggle>("market/canusetog");
    notuseToggle = Part<eng::Toggle>("market/notusetog");
    canuseToggle->onValueChanged = [this](bool on) {
        // SelWorkState flips the flag instead of taking the new value, so a callback that reports
        // the state already held must be dropped or it would undo the choice.
        if (on != canusetog) SelWorkState(0);
    };
    notuseToggle->onValueChanged = [this](bool on) {
        if (on != notusetog) SelWorkState(1);
    };
    canusezhiweitext = Part<eng::Text>("market/canusezhiweitext");
    dateScroList = Part<ScroViewList>("market/list");
    // The results are not kept here; OnUpdateCellInfo looks up the same four names in each cell.
    RowPart<eng::Text>("market/list", "name");
    RowPart<eng::Text>("market/list", "time");
    RowPart<eng::Text>("market/list", "wages");
    RowPart<eng::Text>("market/list", "terms");
    OnClick("market/refreshbtn", [this] { RefreshWorkList(); });

    myworknode = Part("mywork");
    noworknode = Part("mywork/nowork");
    myworklistnode = Part("mywork/job");
    worknameText = Part<eng::Text>("mywork/job/worknameText");
    entryTimeText = Part<eng::Text>("mywork/job/entryTimeText");
    workTimeText = Part<eng::Text>("mywork/job/workTimeText");
    wagesText = Part<eng::Text>("mywork/job/wagesText");
    bosscoftext = Part<eng::Text>("mywork/job/bosscoftext");
    termsText = Part<eng::Text>("mywork/job/termsText");
    // The number in the node's name becomes the action type, so the layout's buttons must stand in
    // the order of costlitiarr and EventNames.
    for (int i = 0; i < ActionCount; ++i) {
        std::string btn = "mywork/job/actions/action" + std::to_string(i);
        costtextarr[i] = Part<eng::Text>(btn + "/cost");
        OnClick(btn, [this, i] { MyWorkEventClick(i); });
    }
    learntext = Part<eng::Text>("learntext");
    OnClick("abilitybtn", [this] { AbilityClick(); });
    OnClick("backbtn", [this] { BackClick(); });
}

void WorkUI::PlayBtnSound() {
    if (MusicManager::Instance) MusicManager::Instance->PlayMusic(SoundType_btn);
}

void WorkUI::Init() {
    for (eng::Toggle* t : functogarr)
        if (t) t->SetIsOn(false, false);
    costlitiarr.fill(ActionStamina);
    dateScroList->InitInfo();
    dateScroList->onUpdateDelegate = [this](ScroViewCell* c, CellDataInfo* d) { OnUpdateCellInfo(c, d); };
    dateScroList->onClickDelegate = [this](CellDataInfo* d, int type) { DateCellClick(d, type); };
    canusetog = true;
    notusetog = true;
    ScreenBase::Init();
}

// Reopens on the tab used last, since curindex is not reset between visits.
void WorkUI::Show() {
    Open();
    SetWorkTypeFun(curindex);
    UpdateInfo();
}

void WorkUI::BackClick() {
    PlayBackSound();
    RedrawMain();
    Hide();
    ShowFlyBar(true);
}

void WorkUI::FuncNodeClick(int index) {
    PlayBtnSound();
    SetWorkTypeFun(index == 0 ? WorkNodeType_market : WorkNodeType_self);
    UpdateInfo();
}

// Only marks the chosen tab. The page under it changes in UpdateInfo, which callers run
// afterwards.
void WorkUI::SetWorkTypeFun(WorkNodeType index) {
    curindex = index;
    for (int i = 0; i < 2; ++i) {
        bool on = i == index;
        if (functogarr[i]) functogarr[i]->SetIsOn(on, false);
        if (functextarr[i])
            functextarr[i]->SetColor(on ? eng::Color{255, 255, 255, 255} : eng::Color{8, 155, 171, 255});
    }
}

// Type 0 flips the filter for offers whose terms are met, any other value the one for the rest.
// Both may end up off, which leaves the list empty.
void WorkUI::SelWorkState(int type) {
    PlayBtnSound();
    if (type == 0)
        canusetog = !canusetog;
    else
        notusetog = !notusetog;
    UpdateInfo();
}

// Fetches the player again on every redraw. Without a player it returns before touching any part
// of the page.
void WorkUI::UpdateInfo() {
    targetpeo = GameContext::Player();
    if (!targetpeo) return;
    SetText(learntext, LgManager::GetKeyValue(23, std::to_string(targetpeo->GetLearnLevel())));
    canuseToggle->SetIsOn(canusetog, false);
    notuseToggle->SetIsOn(notusetog, false);
    if (curindex == WorkNodeType_self) {
        ShowFlyBar(true);
        workmarketNode->SetActive(false);
        myworknode->SetActive(true);
        WorkInfo* w = targetpeo->GetWorkInfo();
        // An unemployed player can still have a work record; WorkType_null in it means no job, so
        // the pointer alone is not enough.
        bool has = w && w->WorkId != WorkType_null;
        noworknode->SetActive(!has);
        myworklistnode->SetActive(has);
        if (!has) return;
        SetText(worknameText, w->GetName());
        SetText(entryTimeText, w->GetGongLingStr());
        SetText(workTimeText, WorkManager::GetWorkTimeStr(*w));
        SetText(wagesText, CommonData::MoneySplit(w->GetWages()));
        SetText(bosscoftext, FavourText(*w));
        // At the top level there is no further promotion to list terms for, so a fixed text takes
        // their place.
        if (w->GetLvl() < WorkManager::GetWorkMaxLvl()) {
            std::string terms;
            WorkManager::GetWorkTermStr(*w, targetpeo, true, terms);
            SetText(termsText, LgManager::GetKeyValue(98, terms));
        } else {
            SetText(termsText, LgManager::GetLgById(324));
        }
        for (int i = 0; i < ActionCount; ++i)
            SetText(costtextarr[i], LgManager::GetKeyValue(47, std::to_string(costlitiarr[i])));
        return;
    }
    workmarketNode->SetActive(true);
    myworknode->SetActive(false);
    std::vector<CellDataInfo*> all;
    if (WorkManager* m = Market()) {
        // The list is fetched before the edition is read, because fetching may build the offers
        // under a new edition. Read the other way round, shownEdition_ could be out of date at
        // once and the next row click would merely redraw.
        m->GetMarketWorkList(all);
        shownEdition_ = m->MarketEdition();
    }
    std::vector<CellDataInfo*> shown;
    // Counts the offers the player qualifies for before the filters apply: with 5 of 12 met the
    // label reads 5/12 even when those 5 rows are hidden.
    int met = 0;
    for (CellDataInfo* d : all) {
        auto* w = static_cast<WorkInfo*>(d);
        bool ok = WorkManager::IsFuHe(*w, targetpeo, false);
        if (ok) ++met;
        if ((ok && canusetog) || (!ok && notusetog)) shown.push_back(d);
    }
    SetText(canusezhiweitext,
            LgManager::GetKeyValue(264, eng::Format("{0}/{1}", met, static_cast<int>(all.size()))));
    dateScroList->UpdateShow(shown, false);
    ShowFlyBar(false);
}

// Fills one row. The terms are worked out again for the current player, with GameContext's player
// standing in when targetpeo has been cleared.
void WorkUI::OnUpdateCellInfo(ScroViewCell* cell, CellDataInfo* dataInfo) {
    auto* w = dynamic_cast<WorkInfo*>(dataInfo);
    if (!cell || !w) return;
    PeopleInfo* p = targetpeo ? targetpeo : GameContext::Player();
    std::string terms;
    WorkManager::GetWorkTermStr(*w, p, false, terms);
    cell->Part<eng::Text>("name")->SetText(w->GetName());
    cell->Part<eng::Text>("time")->SetText(LgManager::GetKeyValue(99, WorkManager::GetWorkTimeStr(*w)));
    cell->Part<eng::Text>("wages")->SetText(LgManager::GetKeyValue(22, CommonData::MoneySplit(w->GetWages())));
    cell->Part<eng::Text>("terms")->SetText(LgManager::GetKeyValue(100, terms));
}

void WorkUI::DateCellClick(CellDataInfo* dateInfo, int) {
    // A row may still show an offer of a market that has been drawn anew
    // since the list was bound (a year start, a refresh, an opened game):
    // such a row only redraws the list. A market emptied since is built here,
    // under a new edition.
    WorkManager* wm = Market();
    // Has to come before the comparison, since it is the building of offers that moves the
    // edition.
    if (wm) wm->InitMarketWork();
    // After a mismatch dateInfo may point at an offer that no longer exists, so this branch leaves
    // without dereferencing it, even for the cast.
    if (!wm || wm->MarketEdition() != shownEdition_) {
        selDateInfo = nullptr;
        UpdateInfo();
        return;
    }
    auto* w = dynamic_cast<WorkInfo*>(dateInfo);
    if (!w) return;
    selDateInfo = w;
    PeopleInfo* p = GameContext::Player();
    if (!p) return;
    WorkInfo* mine = p->GetWorkInfo();
    // Holding a job is tested first, so an employed player is told that and not whether the
    // offer's terms are met.
    if (mine && mine->WorkId != WorkType_null) {
        GameContext::Toast(LgManager::GetLgById(107), true);
    } else if (WorkManager::IsFuHe(*w, p, false)) {
        PopBoxInfo info;
        info.des = eng::Format(LgManager::GetLgById(106), w->GetName(), WorkManager::GetWorkTimeStr(*w),
                               CommonData::MoneySplit(w->GetWages()));
        info.btnTitle[0] = LgManager::GetLgById(27);
        info.btnTitle[1] = LgManager::GetLgById(28);
        info.onClickEvent = [this](int t) { return CellBoxClick(t); };
        ShowBox(info);
    } else {
        GameContext::Toast(LgManager::GetLgById(108), true);
    }
}

// Button 0 accepts the offer remembered by DateCellClick; any other answer changes nothing.
int WorkUI::CellBoxClick(int type) {
    if (type != 0 || !selDateInfo) return 0;
    PeopleInfo* p = GameContext::Player();
    if (!p) return 0;
    if (WorkInfo* mine = p->GetWorkInfo()) {
        // The offer is copied into the player's own record, so the job does not depend on the
        // market's object. The entry date is set after the copy so that nothing from the offer can
        // replace it.
        mine->CopyWork(*selDateInfo);
        mine->EntryTime = GameContext::Today();
    }
    SetWorkTypeFun(WorkNodeType_self);
    UpdateInfo();
    return 0;
}

// Only asks for the video; the market is redrawn in PlayAdsCallBack once the answer is
// AdsState_playOk.
void WorkUI::RefreshWorkList() {
    PlayBtnSound();
    PalyAdsInfo req;
    req.asdState = AdsState_loadOk;
    req.isPlayOk = false;
    req.palyAdsCallBack = [this](PalyAdsInfo info) { PlayAdsCallBack(info); };
    if (AdsManager::Instance) AdsManager::Instance->PlayAds(req);
}

void WorkUI::PlayAdsCallBack(PalyAdsInfo info) {
    if (info.asdState != AdsState_playOk) return;
    if (WorkManager* m = Market()) m->RefreshWorklist();
    // With both filters off the new offers would all be hidden, so both are turned back on.
    if (!canusetog && !notusetog) canusetog = notusetog = true;
    if (PopBoxUI* box = GameContext::Box()) box->Hide();
    GameContext::Toast(LgManager::GetLgById(210), false);
    UpdateInfo();
    CountGoal(ChengJiu_refreshwork_20);
}

void WorkUI::ShowResultBox(const std::string& text, const std::string& change) {
    ShowBox(OneButtonBox(eng::Format("{0}\n({1})", text, change), [this](int t) { return CommonBoxClickCallBack(t); }));
}

void WorkUI::MyWorkEventClick(int type) {
    PlayBtnSound();
    PeopleInfo* p = GameContext::Player();
    GameManager* gm = GameManager::Instance;
    WorkInfo* w = p ? p->GetWorkInfo() : nullptr;
    // The actions belong to the job group, which only shows with a job.
    if (!gm || !w || w->WorkId == WorkType_null) return;
    int idx = std::clamp(type, 0, ActionCount - 1);
    // The charge comes before the switch, and a non-zero result stops the action. Asking for
    // promotion therefore costs its stamina whatever the reply, and resigning costs it before the
    // confirmation.
    if (gm->CostMoneyAndTili(0, costlitiarr[idx], true) != 0) return;
    switch (type) {
        case MyWorkEvent_hardwork: {
            int n = eng::Random::Range(10, 20);
            w->AddCOF(n);
            ShowResultBox(LgManager::GetLgById(113), LgManager::HaoGanDuStr(n));
            break;
        }
        case MyWorkEvent_learn: {
            int n = eng::Random::Range(100, 200);
            p->AddLearnLevel(n);
            ShowResultBox(LgManager::GetLgById(114), LgManager::ZhiShiShuiPingDuStr(n));
            WorkTermInfo terms = w->GetWorkTermInfo();
            // Only jobs that ask for a major have an entry here, and its v1 names the major. Study
            // then also adds 60 to 90 percent of the gain to that major, if the player's school
            // record has it: a gain of 150 at factor 0.75 gives 112.5, cut to 112.
            if (!terms.learnlist.empty()) {
                SchoolInfo* school = p->GetSchoolInfo();
                SchoolLearnInfo* major = school ? school->GetLearnInfo(terms.learnlist[0].v1) : nullptr;
                if (major) major->AddLearnLevel(static_cast<int>(static_cast<float>(n) * eng::Random::Range(0.6f, 0.9f)));
            }
            break;
        }
        case MyWorkEvent_eatfood: {
            float wage = static_cast<float>(w->GetWages());
            // The dinner costs 5 to 10 percent of the monthly wage, but at least 50: a wage of
            // 8000 gives about 400 to 800, while a wage of 400 gives 20 to 40 and so pays 50.
            int64_t m = std::max<int64_t>(50, static_cast<int64_t>(eng::Random::Range(0.05f * wage, 0.1f * wage)));
            int n = eng::Random::Range(5, 15);
            // The box can go up before the money and favour change, because the page is redrawn
            // only when the box is answered.
            ShowResultBox(eng::Format(LgManager::GetLgById(115), CommonData::MoneySplit(m)), LgManager::HaoGanDuStr(n));
            p->AddMoney(-m);
            w->AddCOF(n);
            break;
        }
        case MyWorkEvent_jinsheng:
            if (w->GetLvl() >= WorkManager::GetWorkMaxLvl()) {
                GameContext::Toast(LgManager::GetLgById(324), false);
                return;
            }
            if (w->IsCanUpLvl(p))
                JinShengEvent();
            else
                GameContext::Toast(LgManager::GetLgById(116), true);
            break;
        default: {
            PopBoxInfo info;
            info.des = LgManager::GetLgById(112);
            info.btnTitle[0] = LgManager::GetLgById(27);
            info.btnTitle[1] = LgManager::GetLgById(28);
            info.onClickEvent = [this](int t) { return LeavejobBoxCallBack(t); };
            ShowBox(info);
            break;
        }
    }
    eng::Log::Info(std::string("work event: ") + EventNames[idx]);
}

// Raises the job one level and announces it. It checks no terms itself: the promotion button asks
// IsCanUpLvl first, and the promotion test relies on its pass instead.
void WorkUI::JinShengEvent() {
    PeopleInfo* p = GameContext::Player();
    WorkInfo* w = p ? p->GetWorkInfo() : nullptr;
    if (!w) return;
    GameDataManager* d = GameContext::Data();
    if (d && d->ChengJiuM() && d->ChengJiuM()->TaskM()) d->ChengJiuM()->TaskM()->AddTaskCount(task_workuplvl);
    CountGoal(ChengJiu_workup_50);
    // The wage depends on the level, so it has to be read once on each side of UpLvl for the text
    // to show old and new.
    int64_t before = w->GetWages();
    w->UpLvl();
    int64_t after = w->GetWages();
    std::string suffix;
    // Tested after the raise, so the extra family bonus comes with the step from level 29 to 30.
    if (w->GetLvl() == WorkManager::GetWorkMaxLvl()) {
        int r = eng::Random::Range(50, 80);
        if (FamilyManager* f = GameContext::Family()) f->AddShengWang(r);
        suffix = eng::Format("\n( {0}+{1} )", LgManager::GetLgById(327), r);
    }
    std::string text = eng::Format(LgManager::GetLgById(111), CommonData::MoneySplit(before),
                                   CommonData::MoneySplit(after)) + suffix;
    ShowBox(OneButtonBox(text, [this](int t) { return CommonBoxClickCallBack(t); }));
    if (d && d->RecordM()) d->RecordM()->AddRecord(text, 0);
}

int WorkUI::LeavejobBoxCallBack(int type) {
    if (type != 0) return 0;
    if (PeopleInfo* p = GameContext::Player())
        if (WorkInfo* w = p->GetWorkInfo()) w->LeaveJob();
    UpdateInfo();
    CountGoal(ChengJiu_workleaveoff_50);
    return 0;
}

// Redraws once a result has been read, so the page catches up with what the action changed.
int WorkUI::CommonBoxClickCallBack(int) {
    UpdateInfo();
    return 0;
}

void WorkUI::AbilityClick() {
    PlayBtnSound();
    if (GameManager* gm = GameManager::Instance)
        if (auto* ui = gm->GetScreen<AbilityListUI>(ScreenId_AbilityListUI)) ui->Show();
}

std::string WorkUI::FavourText(const WorkInfo& w) {
    int max = w.GetCofMax();
    // A bound of 0 means the job has no favour to show, and an empty text avoids a reading such as
    // 0/0.
    if (max == 0) return "";
    return LgManager::GetKeyValue(151, eng::Format("{0}/{1}", w.GetCOF(), max));
}

int WorkUI::PromotionTestSeconds(int lvl) {
    // Rounded to the nearest second, halves to the even one (the default mode).
    float r = 25.0f - static_cast<float>(lvl) / 3.0f;
    // Level 0 gives 25 seconds, level 10 gives 21.67 and so 22, level 30 gives 15. The floor of 15
    // alters the result only from level 32 up.
    return std::max(15, static_cast<int>(std::nearbyint(r)));
}

int WorkUI::JieShouTiaoZhanEvent(int) {
    PeopleInfo* p = GameContext::Player();
    WorkInfo* w = p ? p->GetWorkInfo() : nullptr;
    // A pass promotes: there must be a job and a level above it.
    if (!w || w->WorkId == WorkType_null || w->GetLvl() >= WorkManager::GetWorkMaxLvl()) return 0;
    GameManager* gm = GameManager::Instance;
    auto* game = gm ? gm->GetScreen<HanZIGameUI>(ScreenId_HanZIGameUI) : nullptr;
    if (!game) return 0;
    game->Show();
    // Set after Show, so these values replace whatever opening the game puts there.
    game->GameTime = PromotionTestSeconds(w->GetLvl());
    game->gameEndCallback = [this](bool issucess) { JinShenGameEndCallback(issucess); };
    return 0;
}

// Player and job are looked up afresh because the game ran in between; without a job neither the
// promotion nor the penalty applies.
void WorkUI::JinShenGameEndCallback(bool issucess) {
    PeopleInfo* p = GameContext::Player();
    WorkInfo* w = p ? p->GetWorkInfo() : nullptr;
    if (!w || w->WorkId == WorkType_null) return;
    if (issucess) {
        JinShengEvent();
        return;
    }
    ShowBox(OneButtonBox(LgManager::GetLgById(292), [this](int t) { return CommonBoxClickCallBack(t); }));
    // Integer division rounds the loss down: a favour of 40 loses 13 and leaves 27, and a favour
    // of 2 loses nothing.
    w->AddCOF(-(w->GetCOF() / 3));
}

// Drops the pointers into the game's data, the rows' included, so that none is used after that
// data is replaced.
void WorkUI::ForgetGame() {
    selDateInfo = nullptr;
    targetpeo = nullptr;
    ForgetRows(dateScroList);
    if (IsShowIng()) Hide();
}
