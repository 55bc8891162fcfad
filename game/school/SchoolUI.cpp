/*
 * Shows one person's school and lets the player buy extra study of a subject with stamina.
 * UpdateInfo resolves the person and the school record, then fills subjects with pointers borrowed
 * from that record. A tap pays through GameManager, lets the record settle the study, reports the
 * result by toast or, at level 1, by box, and redraws through UpdateInfo. Hide forgets the person,
 * so a later Show without one means the player again.
 */
#include "school/SchoolUI.h"

#include <string>

#include "core/GameContext.h"
#include "core/GameDataManager.h"
#include "core/GameManager.h"
#include "core/LgManager.h"
#include "economy/ChengJiuManager.h"
#include "economy/TaskManager.h"
#include "engine/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Node.h"
#include "engine/ui/Text.h"
#include "people/PeopleInfo.h"
#include "school/SchoolInfo.h"
#include "school/SchoolLearnInfo.h"
#include "school/SchoolManager.h"
#include "ui/PopBoxUI.h"
#include "ui/ScroViewCell.h"
#include "ui/ScroViewList.h"

namespace {
void Put(eng::Text* t, const std::string& s) {
    if (t) t->SetText(s);
}

// Counts towards the task for supervising a child's study; DateCellClick calls it only when the
// person is not the player.
void CountSupervision() {
    if (auto* d = GameContext::Data(); d && d->ChengJiuM() && d->ChengJiuM()->TaskM())
        d->ChengJiuM()->TaskM()->AddTaskCount(task_duchuxuexi);
}
}  // namespace

SchoolUI::SchoolUI(eng::Node* root) : ScreenBase(root, "school") {
    titletext = Part<eng::Text>("titletext");
    lvltext = Part<eng::Text>("info/lvltext");
    nianjitext = Part<eng::Text>("info/nianjitext");
    zhishitext = Part<eng::Text>("info/zhishitext");
    zinvnametext = Part<eng::Text>("info/zinvnametext");
    zinvjiandutext = Part<eng::Text>("info/zinvjiandutext");
    selfdestext = Part<eng::Text>("info/selfdestext");
    dateScroList = Part<ScroViewList>("list");
    // These names match the parts OnUpdateCellInfo fetches from a cell.
    RowPart<eng::Button>("list", "");
    for (const char* p : {"text1", "text3", "des"}) RowPart<eng::Text>("list", p);
    OnClick("backbtn", [this] { BackClick(); });
}

void SchoolUI::Init() {
    dateScroList->InitInfo();
    dateScroList->onUpdateDelegate = [this](ScroViewCell* c, CellDataInfo* d) { OnUpdateCellInfo(c, d); };
    dateScroList->onClickDelegate = [this](CellDataInfo* d, int type) { DateCellClick(d, type); };
    ScreenBase::Init();
}

void SchoolUI::Show(PeopleInfo* _peo) {
    targetpeo = _peo;
    Show();
}

// The old callback is cleared last, so one left from an earlier showing cannot run on the next
// back click, and a caller's own survives only if set after this returns.
void SchoolUI::Show() {
    Open();
    UpdateInfo();
    ShowFlyBar(true);
    onCloseEvent = nullptr;
}

// Without this reset, the plain Show from the main screen would open the school of the child
// looked at last.
void SchoolUI::Hide() {
    ScreenBase::Hide();
    targetpeo = nullptr;
}

// Also the redraw after a study, so it drops selDateInfo; whoever needs the tapped subject has to
// read it before calling. Without a school record it stops before drawing.
void SchoolUI::UpdateInfo() {
    if (!targetpeo) targetpeo = GameContext::Player();
    targetSchool = targetpeo ? targetpeo->GetSchoolInfo() : nullptr;
    subjects.clear();
    selDateInfo = nullptr;
    if (!targetSchool) return;
    Put(titletext, targetSchool->GetName());
    Put(lvltext, LgManager::GetKeyValue(29, targetSchool->GetLvlDes()));
    const bool isplayer = targetpeo->IsPlayer();
    // The player's text and the two child texts exclude each other. The unused side is written as
    // empty, because the same panel serves both kinds of person in turn.
    Put(selfdestext, isplayer ? LgManager::GetLgById(251) : "");
    Put(zinvnametext, isplayer ? "" : eng::Format(LgManager::GetLgById(180), targetpeo->GetName()));
    Put(zinvjiandutext, isplayer ? "" : eng::Format(LgManager::GetLgById(181), targetpeo->GetName()));
    Put(nianjitext, LgManager::GetKeyValue(
                        41, SchoolManager::GetSchoolGradeStr(targetSchool->GetSchLvl(), targetSchool->GetGrade())));
    Put(zhishitext, LgManager::GetKeyValue(23, std::to_string(targetpeo->GetLearnLevel())));
    // The pointers belong to the school record, so clearing subjects frees nothing.
    targetSchool->GetCurLearnList(subjects);
    dateScroList->UpdateShow(subjects, false);
}

void SchoolUI::OnUpdateCellInfo(ScroViewCell* cell, CellDataInfo* dataInfo) {
    auto* s = dynamic_cast<SchoolLearnInfo*>(dataInfo);
    if (!cell || !s) return;
    cell->Part<eng::Text>("text1")->SetText(s->GetName() + " ( " + std::to_string(s->GetLearnLevel()) + " )");
    cell->Part<eng::Text>("text3")->SetText(LgManager::GetLgById(47) + std::to_string(s->GetTiLi()));
    cell->Part<eng::Text>("des")->SetText(eng::Format(LgManager::GetLgById(287), s->GetName()));
}

// Payment comes before the study: any answer other than 0 from CostMoneyAndTili ends the tap with
// nothing learned. The money part of the cost is 0, so stamina is the whole price.
void SchoolUI::DateCellClick(CellDataInfo* dateInfo, int) {
    selDateInfo = dynamic_cast<SchoolLearnInfo*>(dateInfo);
    if (!selDateInfo || !targetSchool || !targetpeo || !GameManager::Instance) return;
    // The player's stamina pays, whoever studies; the guard says why it refuses.
    if (GameManager::Instance->CostMoneyAndTili(0, selDateInfo->GetTiLi(), true) != 0) return;
    // The number returned is the gain quoted in the toast or the box.
    const int a = targetSchool->StudySettlement(targetpeo, 1, selDateInfo);
    const bool isplayer = targetpeo->IsPlayer();
    // Above level 1 the toast needs no answer, so the numbers are redrawn at once. At level 1 the
    // redraw waits for the box, in CellBoxClick.
    if (targetSchool->GetSchLvl() > 1) {
        GameContext::Toast(isplayer ? eng::Format(LgManager::GetLgById(288), a)
                                    : eng::Format(LgManager::GetLgById(289), targetpeo->GetName(), a),
                           false);
        if (!isplayer) CountSupervision();
        UpdateInfo();
        return;
    }
    // Kindergarten answers with a box.
    PopBoxInfo box("");
    box.des = isplayer ? eng::Format(LgManager::GetLgById(49), selDateInfo->GetName(), a)
                       : eng::Format(LgManager::GetLgById(182), targetpeo->GetName(), selDateInfo->GetName(), a);
    box.btnTitle[0] = LgManager::GetLgById(27);
    box.onClickEvent = [this](int type) { return CellBoxClick(type); };
    if (!isplayer) CountSupervision();
    if (PopBoxUI* b = GameContext::Box()) b->Show(box);
}

// Both the grade lines and the subject levels are refreshed here, whichever button was pressed.
int SchoolUI::CellBoxClick(int) {
    UpdateInfo();
    return 0;
}

// The screen is hidden before the callback runs, so a callback may show it again without being
// closed over. By then targetpeo is already null, so the callback has to know the person itself.
// The copy keeps the function alive when such a Show clears onCloseEvent.
void SchoolUI::BackClick() {
    PlayBackSound();
    RedrawMain();
    Hide();
    if (CommonClickDelegate cb = onCloseEvent) cb(0);
}

// Everything pointed to belongs to the game being dropped, so the person, record, subjects and
// rows are all let go, and the screen closes if it was open.
void SchoolUI::ForgetGame() {
    selDateInfo = nullptr;
    targetpeo = nullptr;
    targetSchool = nullptr;
    onCloseEvent = nullptr;
    subjects.clear();
    ForgetRows(dateScroList);
    if (IsShowIng()) Hide();
}
