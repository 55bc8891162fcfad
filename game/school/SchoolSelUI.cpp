/*
 * Enrols a person in a school of the next level. UpdateInfo refills offers and hands plain
 * pointers to the list; a tap stores one of them in selDateInfo, tests it against the last score
 * and, at level 5, goes through ZhuanYeSelUI, which writes selzhuanye back. XunWenEvent then asks
 * who pays, CellBoxClick or ChildBoxClick takes the fee, and GoToSchool enrols, so the money moves
 * before the enrolment. selDateInfo, targetPeo and selzhuanye carry the choice from step to step,
 * and a new UpdateInfo drops the picked offer.
 */
#include "school/SchoolSelUI.h"

#include "core/CommonData.h"
#include "core/DataEnum.h"
#include "core/GameContext.h"
#include "core/GameDataManager.h"
#include "core/GameManager.h"
#include "core/LgManager.h"
#include "core/RecordManager.h"
#include "core/ScreenRegistry.h"
#include "economy/ChengJiuManager.h"
#include "economy/TaskManager.h"
#include "engine/Format.h"
#include "engine/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Node.h"
#include "engine/ui/Text.h"
#include "people/FamilyManager.h"
#include "people/PeopleInfo.h"
#include "school/SchoolInfo.h"
#include "school/SchoolManager.h"
#include "school/SchoolUI.h"
#include "school/ZhuanYeSelUI.h"
#include "ui/LogUI.h"
#include "ui/PopBoxUI.h"
#include "ui/ScroViewCell.h"
#include "ui/ScroViewList.h"

namespace {
// The entrance line: grey when the score reaches it, red when it does not.
constexpr eng::Color kLineReached{136, 140, 150, 255};
constexpr eng::Color kLineMissed{201, 55, 86, 255};

void Put(eng::Text* t, const std::string& s) {
    if (t) t->SetText(s);
}

template <class T>
T* ScreenOf(ScreenId id) {
    return GameManager::Instance ? GameManager::Instance->GetScreen<T>(id) : nullptr;
}

void CountAchievement(ChengJiuType t) {
    if (auto* d = GameContext::Data(); d && d->ChengJiuM()) d->ChengJiuM()->AddCurProcess(t);
}
}  // namespace

SchoolSelUI::SchoolSelUI(eng::Node* root) : ScreenBase(root, "schoolsel") {
    titletext = Part<eng::Text>("titletext");
    scoretext = Part<eng::Text>("scoretext");
    dateScroList = Part<ScroViewList>("list");
    // The row part names here are the ones OnUpdateCellInfo looks up in a cell, so both places
    // have to change together.
    RowPart<eng::Button>("list", "");
    for (const char* p : {"text1", "text2", "fsx"}) RowPart<eng::Text>("list", p);
    OnClick("backbtn", [this] { BackClick(); });
}

// Defined here because offers holds unique_ptr to SchoolInfo, which the header only
// forward-declares; deleting needs the full type.
SchoolSelUI::~SchoolSelUI() = default;

void SchoolSelUI::Init() {
    dateScroList->InitInfo();
    dateScroList->onUpdateDelegate = [this](ScroViewCell* c, CellDataInfo* d) { OnUpdateCellInfo(c, d); };
    dateScroList->onClickDelegate = [this](CellDataInfo* d, int type) { DateCellClick(d, type); };
    ScreenBase::Init();
}

void SchoolSelUI::Show(PeopleInfo* _targetPeo) {
    selzhuanye = 0;
    targetPeo = _targetPeo;
    Show();
}

// Called without a person it keeps the targetPeo of the showing before, which may be a child;
// UpdateInfo falls back to the player only when none is set.
void SchoolSelUI::Show() {
    Open();
    UpdateInfo();
    onCloseEvent = nullptr;
}

void SchoolSelUI::UpdateInfo() {
    if (!targetPeo) targetPeo = GameContext::Player();
    // selDateInfo points into offers, so it is dropped before the offers are freed.
    selDateInfo = nullptr;
    offers.clear();
    titleStr.clear();
    scoreStr.clear();
    if (targetPeo) {
        // The schools offered are one level above the education reached: XueLi 4 lists level 5.
        const int level = static_cast<int>(targetPeo->XueLi) + 1;
        titleStr = targetPeo->IsPlayer() ? LgManager::GetLgById(90)
                                         : eng::Format(LgManager::GetLgById(91), targetPeo->GetName());
        titleStr += eng::Format("\n({0})", DataEnum::GetXueLiType(static_cast<XueLiType>(level)));
        // New offers with fresh seeds at every showing.
        SchoolManager::GetSchoolByLvl(level, offers, true);
        const SchoolInfo* s = targetPeo->GetSchoolInfo();
        // Without a record, or with a total of 0, the score line stays empty instead of reading
        // "0/0".
        if (s && s->GetKaoSiTotalFenShu() > 0)
            scoreStr = LgManager::GetKeyValue(254, eng::Format("{0}/{1}", s->GetKaoSiFenShu(), s->GetKaoSiTotalFenShu()));
    }
    Put(titletext, titleStr);
    Put(scoretext, scoreStr);
    std::vector<CellDataInfo*> items;
    // The list gets borrowed pointers; offers keeps the objects and has to hold them as long as
    // the rows are in use.
    for (auto& o : offers) items.push_back(o.get());
    dateScroList->UpdateShow(items, false);
}

// Equality is enough: a line of 480 passes a score of 480 and refuses 479. A line of 0 or less, or
// a null offer, passes even a person without a school record, while a positive line refuses such a
// person.
bool SchoolSelUI::ReachesLine(const SchoolInfo* offer) const {
    const int line = offer ? offer->GetFSX() : 0;
    const SchoolInfo* s = targetPeo ? targetPeo->GetSchoolInfo() : nullptr;
    return line <= 0 || (s && s->GetKaoSiFenShu() >= line);
}

void SchoolSelUI::OnUpdateCellInfo(ScroViewCell* cell, CellDataInfo* dataInfo) {
    auto* offer = dynamic_cast<SchoolInfo*>(dataInfo);
    if (!cell || !offer) return;
    cell->Part<eng::Text>("text1")->SetText(offer->GetName());
    cell->Part<eng::Text>("text2")->SetText(
        eng::Format("{0}\n{1}", LgManager::GetKeyValue(29, offer->GetLvlDes()),
                    LgManager::GetKeyValue(30, CommonData::MoneySplit(offer->GetXueFei()))));
    auto* fsx = cell->Part<eng::Text>("fsx");
    // Emptied first, so a cell drawn earlier for an offer with a line does not keep that text on
    // an offer without one.
    fsx->SetText("");
    if (offer->GetFSX() >= 1) {
        fsx->SetText(LgManager::GetKeyValue(253, offer->GetFSX()));
        fsx->color = ReachesLine(offer) ? kLineReached : kLineMissed;
    }
}

// A refused tap leaves the list open for another choice. Level 5 takes the detour over the major
// picker; other levels go straight to the question who pays.
void SchoolSelUI::DateCellClick(CellDataInfo* dateInfo, int) {
    selDateInfo = dynamic_cast<SchoolInfo*>(dateInfo);
    if (!selDateInfo || !targetPeo) return;
    if (!ReachesLine(selDateInfo)) {
        GameContext::Toast(LgManager::GetLgById(255), true);
        return;
    }
    // A major left from an earlier tap would otherwise turn up in the question and in the
    // enrolment of this school.
    selzhuanye = 0;
    if (selDateInfo->GetSchLvl() != 5) {
        XunWenEvent();
        return;
    }
    // The picker filters majors by the offer's KeMuType and reads it as soon as it is shown, so
    // the person's stream is copied over before Show. Without a record the offer keeps its own
    // value.
    if (const SchoolInfo* s = targetPeo->GetSchoolInfo()) selDateInfo->KeMuType = s->KeMuType;
    if (auto* picker = ScreenOf<ZhuanYeSelUI>(ScreenId_ZhuanYeSelUI)) {
        picker->Show(selDateInfo);
        picker->onCellCilckEvent = [this](int type) { ZhuanYeSelCallback(type); };
    }
}

// The argument carries nothing: the picker has already written the major into selzhuanye.
void SchoolSelUI::ZhuanYeSelCallback(int) { XunWenEvent(); }

std::string SchoolSelUI::FeeText() const {
    return CommonData::MoneySplit(selDateInfo ? selDateInfo->GetXueFei() : 0);
}

// Builds the question from two choices: the player or a child, and with or without a major, where
// selzhuanye 0 means none. The player's box titles three buttons; a child's box leaves slot 1
// untitled, since there only the player can pay and ChildBoxClick acts on type 0 alone.
void SchoolSelUI::XunWenEvent() {
    if (!selDateInfo || !targetPeo) return;
    const std::string m = selzhuanye != 0 ? SchoolManager::GetSchoolActivityTempInfo(selzhuanye).name : std::string();
    const std::string school = selDateInfo->GetName();
    PopBoxInfo box("");
    if (targetPeo->IsPlayer()) {
        box.des = selzhuanye != 0 ? eng::Format(LgManager::GetLgById(260), school, FeeText(), m)
                                  : eng::Format(LgManager::GetLgById(31), school, FeeText());
        box.btnTitle[0] = LgManager::GetLgById(32);
        box.btnTitle[1] = LgManager::GetLgById(33);
        box.btnTitle[2] = LgManager::GetLgById(28);
        box.onClickEvent = [this](int type) { return CellBoxClick(type); };
    } else {
        const std::string child = targetPeo->GetName();
        box.des = selzhuanye != 0 ? eng::Format(LgManager::GetLgById(261), child, school, FeeText(), m)
                                  : eng::Format(LgManager::GetLgById(92), child, school, FeeText());
        box.btnTitle[0] = LgManager::GetLgById(27);
        box.btnTitle[2] = LgManager::GetLgById(28);
        box.onClickEvent = [this](int type) { return ChildBoxClick(type); };
    }
    if (PopBoxUI* b = GameContext::Box()) b->Show(box);
}

// Type 0 charges a parent, type 1 the person's own deposit, anything else does nothing and answers
// 0. A refusal takes no money, shows a toast and answers 1.
int SchoolSelUI::CellBoxClick(int type) {
    if (!selDateInfo || !targetPeo) return 0;
    const int64_t fee = selDateInfo->GetXueFei();
    PeopleInfo* father = targetPeo->Father();
    PeopleInfo* mother = targetPeo->Mother();
    if (type == 0) {
        // The father is tried first, and one parent has to cover the whole fee; deposits are not
        // pooled. With a fee of 5000, a father holding 4999 and a mother holding 5000, the mother
        // pays and is left with 0. With 3000 each, neither pays.
        for (PeopleInfo* parent : {father, mother}) {
            if (PeopleInfo::IsCanUse(parent) && parent->Deposit() >= fee) {
                parent->AddMoney(-fee);
                return GoToSchool();
            }
        }
        // Text 37 is for parents who are there but too poor, text 36 for no usable parent at all.
        const bool anyone = PeopleInfo::IsCanUse(father) || PeopleInfo::IsCanUse(mother);
        GameContext::Toast(LgManager::GetLgById(anyone ? 37 : 36), true);
        return 1;
    }
    if (type == 1) {
        if (targetPeo->Deposit() < fee) {
            GameContext::Toast(LgManager::GetLgById(39), true);
            return 1;
        }
        targetPeo->AddMoney(-fee);
        // Each parent is touched by its own amount.
        for (PeopleInfo* parent : {father, mother})
            if (PeopleInfo::IsCanUse(parent)) parent->AddCof(targetPeo->PeoPleID, eng::Random::Range(5, 10));
        return GoToSchool();
    }
    return 0;
}

// The player's money pays for the child. If SelfDespotIsEnough says no, nothing is charged and the
// answer is 1.
int SchoolSelUI::ChildBoxClick(int type) {
    if (type != 0 || !selDateInfo) return 0;
    const int64_t fee = selDateInfo->GetXueFei();
    FamilyManager* fam = GameContext::Family();
    PeopleInfo* self = GameContext::Player();
    if (!fam || !self || !fam->SelfDespotIsEnough(fee, true)) return 1;
    self->AddMoney(-fee);
    return GoToSchool();
}

// Expects the fee to be paid already and both selDateInfo and targetPeo to be set; it charges
// nothing itself. The player gets a box and the answer 1, with the screen left open behind it; for
// a child the screen closes at once and the answer is 0.
int SchoolSelUI::GoToSchool() {
    SchoolInfo* offer = selDateInfo;
    SchoolInfo* record = targetPeo->GetSchoolInfo();
    const int level = offer->GetSchLvl();
    // Master and doctorate carry the finished studies' major over.
    if (level > 5 && record) selzhuanye = record->GetZhuanYe();
    // Read before GotoSchool receives the offer, so the life record names the fee as it was
    // charged.
    const std::string fee = FeeText();
    targetPeo->IsFinishLearn = false;
    targetPeo->GotoSchool(offer, GameContext::Today(), selzhuanye);
    const bool isplayer = targetPeo->IsPlayer();
    // Level and school type both have to match before an achievement counts, and the player and
    // the children have separate ones.
    if (level == 5 && offer->SchoolType == SchoolType_benke_13)
        CountAchievement(isplayer ? ChengJiu_tavilodaxue_benke : ChengJiu_child_tavilodaxue_benke);
    else if (level == 6 && offer->SchoolType == SchoolType_shuosi_13)
        CountAchievement(isplayer ? ChengJiu_tavilodaxue_suoshi : ChengJiu_child_tavilodaxue_suoshi);
    else if (level == 7 && offer->SchoolType == SchoolType_boshi_13)
        CountAchievement(isplayer ? ChengJiu_tavilodaxue_boshi : ChengJiu_child_tavilodaxue_boshi);
    GameDataManager* gdm = GameContext::Data();
    if (isplayer) {
        PopBoxInfo box("");
        box.des = eng::Format(LgManager::GetLgById(40), offer->GetName());
        box.btnTitle[0] = LgManager::GetLgById(27);
        box.onClickEvent = [this](int type) { return GoToSchoolBoxClick(type); };
        if (PopBoxUI* b = GameContext::Box()) b->Show(box);
        if (gdm && gdm->RecordM())
            gdm->RecordM()->AddRecord(
                eng::Format(LgManager::GetLgById(62), offer->GetName(), fee, SchoolManager::GetSchoolYearNum(level)), 0);
        RedrawMain();
        return 1;
    }
    Hide();
    if (gdm && gdm->RecordM())
        gdm->RecordM()->AddRecord(eng::Format(LgManager::GetLgById(89), targetPeo->GetName(), offer->GetName(), fee), 0);
    RedrawMain();
    // Copied before the call, because a callback that shows this screen again clears onCloseEvent
    // while it is still running.
    if (CommonClickDelegate cb = onCloseEvent) cb(0);
    if (gdm && gdm->ChengJiuM() && gdm->ChengJiuM()->TaskM()) gdm->ChengJiuM()->TaskM()->AddTaskCount(task_childgotoschool);
    return 0;
}

// Runs on whichever button closes the congratulation. SchoolUI is shown without a person, which
// means the player there, as its Hide drops the person shown before.
int SchoolSelUI::GoToSchoolBoxClick(int) {
    Hide();
    if (auto* s = ScreenOf<SchoolUI>(ScreenId_SchoolUI)) s->Show();
    return 0;
}

// Leaving this way enrols nobody, takes no money and does not run onCloseEvent.
void SchoolSelUI::BackClick() {
    PlayBackSound();
    RedrawMain();
    Hide();
}

void SchoolSelUI::ForgetGame() {
    selDateInfo = nullptr;
    targetPeo = nullptr;
    onCloseEvent = nullptr;
    // The rows still point into offers, so the list lets go of them before the offers are
    // destroyed.
    ForgetRows(dateScroList);
    offers.clear();
    if (IsShowIng()) Hide();
}
