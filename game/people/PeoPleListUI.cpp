/*
 * Draws the persons of one request as rows and answers clicks on them. Opening with a request
 * stores it in commoninfo, which later redraws, row clicks and the close callback read, so it has
 * to be stored before the list is shown. A pencil click remembers the person and the old name
 * until the rename dialog reports back through EidtCallBack; ForgetGame drops these borrowed
 * person pointers.
 */
#include "people/PeoPleListUI.h"

#include "core/GameContext.h"
#include "core/GameManager.h"
#include "core/LgManager.h"
#include "core/ScreenRegistry.h"
#include "engine/Format.h"
#include "engine/ui/Text.h"
#include "people/GuanXIUI.h"
#include "people/InputNameUI.h"
#include "people/PeopleInfo.h"
#include "people/PeopleScreenKit.h"

namespace kit = PeopleScreenKit;

PeoPleListUI::PeoPleListUI(eng::Node* root) : ScreenBase(root, "peoplelist") {
    titletext = Part<eng::Text>("titletext");
    dateScroList = Part<ScroViewList>("list");
    OnClick("backbtn", [this] { BackClick(); });
}

void PeoPleListUI::Init() {
    GuanXIUI::UsePersonRow(dateScroList);
    dateScroList->InitInfo();
    // Both delegates capture this, so the screen must outlive the list's use of them.
    dateScroList->onUpdateDelegate = [this](ScroViewCell* c, CellDataInfo* d) { OnUpdateCellInfo(c, d); };
    dateScroList->onClickDelegate = [this](CellDataInfo* d, int t) { DateCellClick(d, t); };
    ScreenBase::Init();
}

void PeoPleListUI::Show() {
    Open();
    UpdateInfo(true);
}

void PeoPleListUI::Show(const PeopleListInfo& info) {
    commoninfo = info;
    titletext->SetText(commoninfo.titleStr.empty() ? LgManager::GetLgById(127) : commoninfo.titleStr);
    Show();
}

void PeoPleListUI::UpdateInfo(bool b) {
    dateScroList->UpdateShow(commoninfo.dateInfoList, b);
}

void PeoPleListUI::DireUpdate() { UpdateInfo(false); }

void PeoPleListUI::DirUpdateList(const std::vector<CellDataInfo*>& datelist) {
    commoninfo.dateInfoList = datelist;
    UpdateInfo(false);
}

void PeoPleListUI::OnUpdateCellInfo(ScroViewCell* cell, CellDataInfo* dataInfo) {
    GuanXIUI::OnPeopleUpdateCell(cell, dataInfo, 0, 0);
}

void PeoPleListUI::DateCellClick(CellDataInfo* dateInfo, int type) {
    // A row that is not a PeopleInfo gives null here, yet the request's callback below still
    // receives the original dateInfo.
    selDateInfo = dynamic_cast<PeopleInfo*>(dateInfo);
    if (type == -1) {
        // The pencil asks neither whether the person lives nor whose it is.
        if (!selDateInfo) return;
        PeopleInfo* father = selDateInfo->Father();
        PeopleInfo* mother = selDateInfo->Mother();
        if (!father && !mother) return;  // the dialog has no surname to offer
        // Copied before the dialog opens, because EidtCallBack reads the new name from the same
        // record and needs the old one for the log line.
        oldName = selDateInfo->GetName();
        auto* dialog = GameManager::Instance ? GameManager::Instance->GetScreen<InputNameUI>(ScreenId_InputNameUI)
                                             : nullptr;
        if (!dialog) return;
        dialog->Show(selDateInfo, father, mother);
        if (dialog->IsShowIng())
            dialog->clickEvent = [this](int t, const std::string& s) { return EidtCallBack(t, s); };
        return;
    }
    if (commoninfo.onDateClickEvent) commoninfo.onDateClickEvent(dateInfo, type);
}

// Type 0 is the answer that is logged. The typed text is ignored: the new name comes from
// GetName().
int PeoPleListUI::EidtCallBack(int type, const std::string&) {
    if (type != 0 || !selDateInfo) return 0;
    kit::Record(eng::Format(LgManager::GetLgById(137), oldName, selDateInfo->GetName()));
    GameContext::Toast(LgManager::GetLgById(138), false);
    UpdateInfo(false);
    return 0;
}

void PeoPleListUI::BackClick() {
    PlayBackSound();
    if (commoninfo.onCloseEvent) commoninfo.onCloseEvent(0);
    RedrawMain();
    Hide();
}

void PeoPleListUI::ForgetGame() {
    selDateInfo = nullptr;
    // The request's persons and its opener's callbacks.
    commoninfo = PeopleListInfo();
    ForgetRows(dateScroList);
    if (IsShowIng()) Hide();
}
