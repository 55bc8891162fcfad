/*
 * Shows the player's learned activities with their levels, and the overall learning level, in a
 * scrolling list. Init connects the list's callbacks; Show opens the screen and has UpdateInfo
 * rebuild the rows, which the list then passes to OnUpdateCellInfo to fill its cells. The screen
 * owns the row objects in rows_, while the list is handed bare pointers to them.
 */
#include "economy/AbilityListUI.h"

#include "core/GameContext.h"
#include "core/LgManager.h"
#include "engine/ui/Text.h"
#include "people/PeopleInfo.h"
#include "school/SchoolInfo.h"
#include "school/SchoolLearnInfo.h"
#include "school/SchoolManager.h"
#include "ui/ScroViewCell.h"
#include "ui/ScroViewList.h"

AbilityListUI::AbilityListUI(eng::Node* root) : ScreenBase(root, LayoutFile) {
    dateScroList = Part<ScroViewList>("list");
    RowPart<eng::Text>("list", "text1");
    RowPart<eng::Text>("list", "text2");
    nodatetext = Part<eng::Text>("nodatetext");
    learntext = Part<eng::Text>("learntext");
    OnClick("backbtn", [this] { BackClick(); });
}

void AbilityListUI::Init() {
    dateScroList->InitInfo();
    dateScroList->onUpdateDelegate = [this](ScroViewCell* c, CellDataInfo* d) { OnUpdateCellInfo(c, d); };
    dateScroList->onClickDelegate = [this](CellDataInfo* d, int t) { DateCellClick(d, t); };
    ScreenBase::Init();
}

void AbilityListUI::Show() {
    Open();
    UpdateInfo();
}

void AbilityListUI::BackClick() {
    PlayBackSound();
    Hide();
}

void AbilityListUI::UpdateInfo() {
    PeopleInfo* p = GameContext::Player();
    std::vector<SchoolLearnInfo*> learned;
    // With no player or no school record the list stays empty, and nodatetext is shown instead.
    if (p && p->GetSchoolInfo()) p->GetSchoolInfo()->GetAllLearnList(learned);
    // The list keeps pointers into the rows: the old ones go after the redraw.
    std::vector<std::unique_ptr<Abilityinfo>> rows;
    std::vector<CellDataInfo*> shown;
    for (SchoolLearnInfo* l : learned) {
        auto row = std::make_unique<Abilityinfo>();
        row->text1 = "《" + SchoolManager::GetSchoolActivityName(l->LearnType) + "》";
        row->text2 = LgManager::GetKeyValue(150, std::to_string(l->GetLearnLevel()));
        shown.push_back(row.get());
        // Moving the unique_ptr leaves the Abilityinfo where it is, so the pointer already in
        // shown stays valid.
        rows.push_back(std::move(row));
    }
    dateScroList->UpdateShow(shown, false);
    // The local vector now holds the previous rows and frees them on return; rows_ keeps the new
    // ones alive until the next redraw.
    rows_.swap(rows);
    nodatetext->node()->SetActive(shown.empty());
    // Without a player the label keeps its earlier text.
    if (p) learntext->SetText(LgManager::GetKeyValue(23, std::to_string(p->GetLearnLevel())));
}

void AbilityListUI::OnUpdateCellInfo(ScroViewCell* cell, CellDataInfo* dataInfo) {
    // The list hands over the base type; a null or foreign record gives a null row and leaves the
    // cell untouched.
    auto* row = dynamic_cast<Abilityinfo*>(dataInfo);
    if (!cell || !row) return;
    cell->Part<eng::Text>("text1")->SetText(row->text1);
    cell->Part<eng::Text>("text2")->SetText(row->text2);
}
