/*
 * Draws the industry list and carries a tap through to a paid level. UpdateInfo asks the family
 * assets for one row per industry and hands the rows to the list, which calls back
 * OnUpdateCellInfo to fill a cell. A tap goes to DateCellClick, which checks the terms and asks,
 * then to XunWenBoxClick, which charges, raises the level and redraws. The tapped record waits in
 * selDateInfo between those two steps, and the records of industries not created yet live in
 * fresh_.
 */
#include "economy/ProduceUI.h"

#include <string>

#include "core/CommonData.h"
#include "core/GameContext.h"
#include "core/GameDataManager.h"
#include "core/GameManager.h"
#include "core/LgManager.h"
#include "economy/ProduceInfo.h"
#include "economy/SheChiPinManager.h"
#include "engine/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "people/FamilyManager.h"
#include "people/PeopleInfo.h"
#include "people/PeopleScreenKit.h"
#include "ui/ScroViewCell.h"
#include "ui/ScroViewList.h"

namespace kit = PeopleScreenKit;

ProduceUI::ProduceUI(eng::Node* root) : ScreenBase(root, LayoutFile) {
    deposittext = Part<eng::Text>("deposittext");
    numtext = Part<eng::Text>("numtext");
    dateScroList = Part<ScroViewList>("list");
    RowPart<eng::Button>("list", "");
    RowPart("list", "locknode");
    // These paths must match the ones OnUpdateCellInfo fills.
    for (const char* p : {"head/name", "head/lvl", "cost", "income", "terms"}) RowPart<eng::Text>("list", p);
    OnClick("backbtn", [this] { BackClick(); });
}

ProduceUI::~ProduceUI() = default;

void ProduceUI::Init() {
    dateScroList->InitInfo();
    dateScroList->onUpdateDelegate = [this](ScroViewCell* c, CellDataInfo* d) { OnUpdateCellInfo(c, d); };
    dateScroList->onClickDelegate = [this](CellDataInfo* d, int t) { DateCellClick(d, t); };
    ScreenBase::Init();
}

void ProduceUI::Show() {
    Open();
    UpdateInfo();
}

void ProduceUI::UpdateInfo() {
    SheChiPinManager* m = GameContext::FamilyAssets();
    std::vector<CellDataInfo*> rows;
    std::vector<std::unique_ptr<ProduceInfo>> made;
    const int created = m ? m->GetProduceList(rows, made) : 0;
    // The tapped row follows its industry onto the new rows.
    if (selDateInfo) {
        // The old record is still alive here, since fresh_ is replaced only further down; its type
        // is read before the pointer is dropped.
        const ProduceType type = selDateInfo->Producetype;
        selDateInfo = nullptr;
        for (CellDataInfo* r : rows)
            if (auto* p = static_cast<ProduceInfo*>(r); p->Producetype == type) selDateInfo = p;
    }
    dateScroList->UpdateShow(rows, false);
    // Replaced only after the list has been given the new rows, because until then it may still
    // point at the old records. Moving the vector leaves the records where they are, so the
    // pointers in rows stay valid.
    fresh_ = std::move(made);
    numtext->SetText(LgManager::GetKeyValue(330, eng::Format("{0}/{1}", created, static_cast<int>(rows.size()))));
    FamilyManager* family = GameContext::Family();
    PeopleInfo* self = GameContext::Player();
    const int64_t fame = family ? family->GetShengWang() : 0;
    deposittext->SetText(eng::Format("{0}\n{1}", LgManager::GetKeyValue(327, std::to_string(fame)),
                                     LgManager::GetKeyValue(13, CommonData::MoneySplit(self ? self->Deposit() : 0))));
}

void ProduceUI::OnUpdateCellInfo(ScroViewCell* cell, CellDataInfo* dataInfo) {
    auto* info = dynamic_cast<ProduceInfo*>(dataInfo);
    SheChiPinManager* m = GameContext::FamilyAssets();
    if (!cell || !info || !m) return;
    // Starts empty because GetproduceTermStr appends to it.
    std::string terms;
    m->GetproduceTermStr(*info, terms);
    const ProduceTermInfo t = m->GetproduceTermInfo(*info);
    const bool created = info->IsUnLock();
    // A row shows either the creation cost or the level and its income.
    cell->Part("locknode")->SetActive(!created);
    cell->Part("cost")->SetActive(!created);
    cell->Part("income")->SetActive(created);
    cell->Part("head/lvl")->SetActive(created);
    cell->SetPartText("head/name", info->GetName());
    if (!created) {
        cell->SetPartText("cost", LgManager::GetKeyValue(331, CommonData::MoneySplit(t.needmoneyrate)));
        cell->SetPartText("terms", eng::Format("{0}:\n{1}", LgManager::GetLgById(335), terms));
        return;
    }
    cell->SetPartText("head/lvl", eng::Format("( Lv.{0} )", info->GetLevel()));
    cell->SetPartText("income", LgManager::GetKeyValue(340, CommonData::MoneySplit(t.income)));
    cell->SetPartText("terms", info->IsArriveMax() ? LgManager::GetLgById(324)
                                                   : eng::Format("{0}:\n{1}", LgManager::GetLgById(341), terms));
}

void ProduceUI::DateCellClick(CellDataInfo* dateInfo, int) {
    auto* info = dynamic_cast<ProduceInfo*>(dateInfo);
    // Kept for the answer handler, which receives only the button number.
    selDateInfo = info;
    GameManager* gm = GameManager::Instance;
    SheChiPinManager* m = GameContext::FamilyAssets();
    if (!info || !gm || !m || !gm->IsCanClick(true)) return;
    const bool created = info->IsUnLock();
    if (created && info->IsArriveMax()) {
        GameContext::Toast(LgManager::GetLgById(324), false);
        return;
    }
    if (!m->IsFuHe(*info)) {
        GameContext::Toast(LgManager::GetLgById(created ? 339 : 333), true);
        return;
    }
    const ProduceTermInfo t = m->GetproduceTermInfo(*info);
    kit::ShowBox("", eng::Format(LgManager::GetLgById(created ? 338 : 332), info->GetName(),
                                 CommonData::MoneySplit(t.needmoneyrate)),
                 {27, 28}, [this](int b) { return XunWenBoxClick(b); });
}

// Answer 0 goes ahead; any other changes nothing. The cost is worked out again from the record's
// present level, and a nonzero result of the charge returns before the level is touched.
int ProduceUI::XunWenBoxClick(int type) {
    if (type != 0) return 0;
    GameManager* gm = GameManager::Instance;
    SheChiPinManager* m = GameContext::FamilyAssets();
    ProduceInfo* info = selDateInfo;
    if (!gm || !m || !info) return 0;
    const ProduceTermInfo t = m->GetproduceTermInfo(*info);
    if (gm->CostMoneyAndTili(t.needmoneyrate, 0, true) != 0) return 1;
    // The message is picked before UpLvlProduce, which lifts the passed record from 0 to 1 and
    // would make a creation look like an upgrade.
    GameContext::Toast(LgManager::GetLgById(info->IsUnLock() ? 336 : 337), false);
    m->UpLvlProduce(*info);
    // After a creation this moves selDateInfo from the fresh_ record to the one the manager now
    // owns, before the former is freed.
    UpdateInfo();
    return 0;
}

// Pointers go first, then the records: the selection and the list rows may point into fresh_, so
// clearing it earlier would leave them dangling.
void ProduceUI::ForgetGame() {
    selDateInfo = nullptr;
    ForgetRows(dateScroList);
    fresh_.clear();
    if (IsShowIng()) Hide();
}
