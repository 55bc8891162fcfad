/*
 * Runs an exam paper on screen, from loading the questions to handing them in. UpdateInfo refills
 * datelist, which owns the questions, and lends the scroll list raw pointers to them; CurSelIndex
 * in each question holds the chosen option, with -1 for none. Taps, random picks and the ad reward
 * write CurSelIndex, then refresh the rows and recount through UpdateNum. CommitClick asks for
 * confirmation, and CommitBoxClick counts the right answers, hides the paper and runs the caller's
 * callback. Init has to run before rows can fill or take taps, because it attaches the list's
 * delegates.
 */
#include "school/KaoShiUI.h"

#include "ads/AdsManager.h"
#include "core/GameContext.h"
#include "core/LgManager.h"
#include "core/MusicManager.h"
#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Node.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "school/KaoShiInfo.h"
#include "school/KaoShiManager.h"
#include "school/SchoolInfo.h"
#include "school/SchoolManager.h"
#include "ui/PopBoxUI.h"
#include "ui/ScroViewCell.h"
#include "ui/ScroViewList.h"

namespace {
constexpr const char* kLetters[4] = {"A", "B", "C", "D"};
// The option cards: the shared row colours, the chosen one as a selected row.
constexpr eng::Color kChosen{252, 233, 223, 255};
constexpr eng::Color kChosenBorder{232, 115, 74, 255};
constexpr eng::Color kBorder{226, 214, 194, 255};

void Put(eng::Text* t, const std::string& s) {
    if (t) t->SetText(s);
}
}  // namespace

KaoShiUI::KaoShiUI(eng::Node* root) : ScreenBase(root, "kaoshi") {
    titleText = Part<eng::Text>("titleText");
    subtitleText = Part<eng::Text>("subtitleText");
    finishNumText = Part<eng::Text>("finishNumText");
    dateScroList = Part<ScroViewList>("list");
    OnClick("btns/randbtn", [this] { RandAnswerClick(); });
    OnClick("btns/answerbtn", [this] { GetAnswer(); });
    OnClick("btns/commitbtn", [this] { CommitClick(); });
    OnClick("btns/backbtn", [this] { BackClick(); });
    // The question row: its number, its text and the four options, each a
    // tap target holding the toggle that marks the choice.
    RowPart<eng::Text>("list", "no.");
    RowPart<eng::Text>("list", "text1");
    for (const char* l : kLetters) {
        const std::string opt = std::string("answerlist/") + l;
        RowPart<eng::Button>("list", opt);
        RowPart<eng::Toggle>("list", opt + "/Toggle");
        RowPart<eng::Text>("list", opt + "/Toggle/Label");
    }
}

KaoShiUI::~KaoShiUI() = default;

void KaoShiUI::Init() {
    dateScroList->InitInfo();
    dateScroList->onUpdateDelegate = [this](ScroViewCell* c, CellDataInfo* d) { OnUpdateCellInfo(c, d); };
    dateScroList->onClickDelegate2 = [this](ScroViewCell* c, int type) { DateCellClick(c, type); };
    ScreenBase::Init();
}

void KaoShiUI::Show() { Open(); }

void KaoShiUI::Show(SchoolInfo* schoolinfo, int type, const std::string& titlestr, int kaotinum) {
    UpdateInfo(schoolinfo, type, titlestr, true, kaotinum);
    Show();
}

void KaoShiUI::UpdateInfo(SchoolInfo* schoolinfo, int type, const std::string& titlestr, bool isreset, int kaotinum) {
    titleStr = titlestr;
    subtitleStr.clear();
    // Only types from Learn_chinese to Learn_dili look up a name; for others the subtitle stays
    // empty instead of keeping the last paper's.
    if (type >= Learn_chinese && type <= Learn_dili) subtitleStr = SchoolManager::GetSchoolActivityTempInfo(type).name;
    Put(titleText, titleStr);
    Put(subtitleText, subtitleStr);
    // Reset before datelist.clear() frees the questions, since selDateInfo points at one of them.
    selDateInfo = nullptr;
    datelist.clear();
    KaoShiManager::GetKaoShiList(schoolinfo ? schoolinfo->SchoolType : 0, type, datelist, 0, kaotinum);
    std::vector<CellDataInfo*> items;
    for (auto& q : datelist) {
        q->CurSelIndex = -1;
        // The list borrows these pointers, so the questions must stay in datelist until the list
        // is given new items or forgets its rows.
        items.push_back(q.get());
    }
    dateScroList->UpdateShow(items, isreset);
    UpdateNum();
}

void KaoShiUI::OnUpdateCellInfo(ScroViewCell* cell, CellDataInfo* dataInfo) {
    auto* info = dynamic_cast<KaoShiInfo*>(dataInfo);
    if (!cell || !info) return;
    cell->Part<eng::Text>("no.")->SetText(eng::Format("{0}.", info->Number));
    cell->Part<eng::Text>("text1")->SetText(info->GetName());
    // Toggle, colours and border are written for every option, chosen or not, so a cell that
    // showed another choice before keeps no old mark.
    for (int i = 0; i < 4; ++i) {
        auto* t = cell->Part<eng::Toggle>(std::string("answerlist/") + kLetters[i] + "/Toggle");
        t->SetIsOn(false, false);
        if (i == info->CurSelIndex) t->SetIsOn(true, false);
        cell->Part<eng::Text>(std::string("answerlist/") + kLetters[i] + "/Toggle/Label")->SetText(eng::Format("{0}. {1}", kLetters[i], info->AnswerDes(i)));
        // The chosen option's card is marked too.
        auto* img = cell->Part<eng::Image>(std::string("answerlist/") + kLetters[i]);
        const bool chosen = i == info->CurSelIndex;
        img->color = chosen ? kChosen : eng::colors::White;
        img->borderColor = chosen ? kChosenBorder : kBorder;
        img->borderWidth = chosen ? 4.0f : 2.0f;
    }
}

void KaoShiUI::DateCellClick(ScroViewCell* cell, int type) {
    auto* info = cell ? dynamic_cast<KaoShiInfo*>(cell->CellData) : nullptr;
    selDateInfo = info;
    if (!info) return;
    ChooseAnswer(info, type);
    OnUpdateCellInfo(cell, info);
}

void KaoShiUI::ChooseAnswer(KaoShiInfo* info, int type) {
    selDateInfo = info;
    if (!info) return;
    // Choosing the current option again clears it: with CurSelIndex 2, type 2 gives -1 and type 1
    // gives 1. A type outside 0..3 leaves the choice alone but still refreshes.
    if (type >= 0 && type <= 3) info->CurSelIndex = info->CurSelIndex == type ? -1 : type;
    dateScroList->DireUpdate();
    UpdateNum();
}

void KaoShiUI::UpdateNum() {
    // Counted afresh from datelist, so every change of a CurSelIndex has to be followed by this
    // call or the number shown, and the one in the commit box, goes stale.
    curfinishnum = 0;
    for (const auto& q : datelist)
        if (q->CurSelIndex != -1) ++curfinishnum;
    finishNumStr = eng::Format(LgManager::GetLgById(54), curfinishnum, static_cast<int>(datelist.size()));
    Put(finishNumText, finishNumStr);
}

void KaoShiUI::Redraw() {
    dateScroList->DireUpdate();
    UpdateNum();
}

void KaoShiUI::RandAnswerClick() {
    if (MusicManager::Instance) MusicManager::Instance->PlayMusic(SoundType_btn);
    // The upper bound is exclusive, so this draws 0..3. Choices the player already made are
    // replaced too.
    for (auto& q : datelist) q->CurSelIndex = eng::Random::Range(0, 4);
    Redraw();
}

void KaoShiUI::GetAnswer() {
    PalyAdsInfo info;
    info.asdState = AdsState_loadOk;
    info.palyAdsCallBack = [this](PalyAdsInfo result) { PlayAds_ToAnswer(result); };
    if (AdsManager::Instance) AdsManager::Instance->PlayAds(info);
}

void KaoShiUI::PlayAds_ToAnswer(const PalyAdsInfo& palyAdsInfo) {
    // The answers are filled in only on AdsState_playOk; any other result leaves the paper
    // unchanged.
    if (palyAdsInfo.asdState != AdsState_playOk) return;
    ShowAnswer();
    GameContext::Toast(LgManager::GetLgById(256), false);
}

void KaoShiUI::ShowAnswer() {
    for (auto& q : datelist) q->CurSelIndex = q->Answer();
    Redraw();
}

void KaoShiUI::CommitClick() {
    if (MusicManager::Instance) MusicManager::Instance->PlayMusic(SoundType_btn);
    PopBoxInfo box("");
    // Unanswered questions do not block the hand-in; the box only reports how many are done.
    box.des = eng::Format(LgManager::GetLgById(55), curfinishnum, static_cast<int>(datelist.size()));
    box.btnTitle[0] = LgManager::GetLgById(27);
    box.btnTitle[1] = LgManager::GetLgById(28);
    box.onClickEvent = [this](int type) { return CommitBoxClick(type); };
    if (PopBoxUI* b = GameContext::Box()) b->Show(box);
}

int KaoShiUI::CommitBoxClick(int type) {
    // Only button 0 hands in; any other button returns 0 and leaves the paper and its callback in
    // place.
    if (type != 0) return 0;
    GameContext::Toast(LgManager::GetLgById(56), false);
    int count = 0;
    for (const auto& q : datelist)
        if (q->IsCorrect()) ++count;
    eng::Log::Info(eng::Format("正确个数/总个数:{0}/{1}", count, static_cast<int>(datelist.size())));
    // Hidden before the callback runs: if the callback opens the next paper, a later Hide would
    // close that one. The count is also taken first, because a new paper replaces datelist.
    Hide();
    // One hand-in per paper: the callback is released before it runs (it may
    // open the next paper and attach a new one).
    FinishKaoShiDelegate cb = std::move(onfinishKaoshi);
    // A moved-from std::function has an unspecified state, so it is emptied explicitly.
    onfinishKaoshi = nullptr;
    return cb ? cb(count) : 0;
}

void KaoShiUI::BackClick() {
    RedrawMain();
    Hide();
}

void KaoShiUI::ForgetGame() {
    // The selection and the rows let go of the questions before datelist frees them.
    selDateInfo = nullptr;
    onfinishKaoshi = nullptr;
    ForgetRows(dateScroList);
    datelist.clear();
    if (IsShowIng()) Hide();
}
