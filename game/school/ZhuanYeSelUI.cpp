/*
 * Lists the majors open at one university offer and reports the pick to the school choice.
 * UpdateInfo builds display rows from the offer's school type and stream; a tap writes the major
 * into SchoolSelUI and then runs onCellCilckEvent, which goes on to the payment question. The
 * offer is borrowed from SchoolSelUI, while the rows belong to this screen.
 */
#include "school/ZhuanYeSelUI.h"

#include "core/GameManager.h"
#include "core/LgManager.h"
#include "core/ScreenRegistry.h"
#include "engine/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Node.h"
#include "engine/ui/Text.h"
#include "school/SchoolInfo.h"
#include "school/SchoolLearnInfo.h"
#include "school/SchoolManager.h"
#include "school/SchoolSelUI.h"
#include "ui/ScroViewCell.h"
#include "ui/ScroViewList.h"

ZhuanYeSelUI::ZhuanYeSelUI(eng::Node* root) : ScreenBase(root, "zhuanyesel") {
    nametext = Part<eng::Text>("nametext");
    dateScroList = Part<ScroViewList>("list");
    RowPart<eng::Button>("list", "");
    // The part OnUpdateCellInfo fills in.
    RowPart<eng::Text>("list", "name");
    OnClick("backbtn", [this] { BackClick(); });
}

// Here rather than in the header, as rows destroys SchoolLearnInfo objects and needs their full
// type.
ZhuanYeSelUI::~ZhuanYeSelUI() = default;

void ZhuanYeSelUI::Init() {
    dateScroList->InitInfo();
    dateScroList->onUpdateDelegate = [this](ScroViewCell* c, CellDataInfo* d) { OnUpdateCellInfo(c, d); };
    dateScroList->onClickDelegate = [this](CellDataInfo* d, int type) { DateCellClick(d, type); };
    ScreenBase::Init();
}

void ZhuanYeSelUI::Show(SchoolInfo* _schoolinfo) {
    targetSchoolinfo = _schoolinfo;
    Show();
}

void ZhuanYeSelUI::Show() {
    Open();
    UpdateInfo();
}

// Rebuilds the rows from nothing at each showing. The offer's KeMuType has to be set before that,
// as SchoolSelUI does; without an offer the name and the list come out empty.
void ZhuanYeSelUI::UpdateInfo() {
    selDateInfo = nullptr;
    rows.clear();
    nameStr.clear();
    if (targetSchoolinfo) {
        std::vector<SchoolLearnType> majors;
        SchoolManager::GetDaxueZhuanYeList(targetSchoolinfo->SchoolType, targetSchoolinfo->KeMuType, majors);
        for (SchoolLearnType t : majors) {
            auto r = std::make_unique<SchoolLearnInfo>();
            r->LearnType = t;
            rows.push_back(std::move(r));
        }
        nameStr = eng::Format(LgManager::GetLgById(259), targetSchoolinfo->GetName(),
                              LgManager::GetWenLiKeStr(static_cast<KeMuType>(targetSchoolinfo->KeMuType)));
    }
    nametext->SetText(nameStr);
    std::vector<CellDataInfo*> items;
    for (auto& r : rows) items.push_back(r.get());
    dateScroList->UpdateShow(items, true);
}

void ZhuanYeSelUI::OnUpdateCellInfo(ScroViewCell* cell, CellDataInfo* dataInfo) {
    auto* r = dynamic_cast<SchoolLearnInfo*>(dataInfo);
    if (!cell || !r) return;
    cell->Part<eng::Text>("name")->SetText(r->GetName());
}

void ZhuanYeSelUI::DateCellClick(CellDataInfo* dateInfo, int) {
    selDateInfo = dynamic_cast<SchoolLearnInfo*>(dateInfo);
    // With no callback set a tap does nothing, and the picker stays open.
    if (!selDateInfo || !onCellCilckEvent) return;
    if (auto* sel = GameManager::Instance ? GameManager::Instance->GetScreen<SchoolSelUI>(ScreenId_SchoolSelUI) : nullptr)
        sel->selzhuanye = selDateInfo->LearnType;
    // The major is stored before this point because the callback reads selzhuanye at once to word
    // its question; its own argument is just 0.
    CommonClickDelegate cb = onCellCilckEvent;
    cb(0);
    Hide();
}

// SchoolSelUI set selzhuanye to 0 before opening the picker, so leaving without a pick leaves no
// major behind and no payment question follows.
void ZhuanYeSelUI::BackClick() {
    PlayBackSound();
    Hide();
}

void ZhuanYeSelUI::ForgetGame() {
    selDateInfo = nullptr;
    targetSchoolinfo = nullptr;
    onCellCilckEvent = nullptr;
    // The list drops its pointers before the rows they point to are destroyed.
    ForgetRows(dateScroList);
    rows.clear();
    if (IsShowIng()) Hide();
}
