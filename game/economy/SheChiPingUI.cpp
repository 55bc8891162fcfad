/*
 * Shows one category of goods at a time and leads a purchase through two boxes. A tab click stores
 * the category and rebuilds the rows; a row click remembers the row and asks the question; answer
 * 0 takes the money, hands over the goods and opens a second box, whose closing rebuilds the rows.
 * The rows belong to rows_, while the list and selDateInfo hold plain pointers to them, so
 * whatever replaces rows_ must also renew those pointers.
 */
#include "economy/SheChiPingUI.h"

#include "core/CommonData.h"
#include "core/GameContext.h"
#include "core/GameDataManager.h"
#include "core/GameManager.h"
#include "core/LgManager.h"
#include "economy/SheChiPinCellInfo.h"
#include "engine/Format.h"
#include "engine/Random.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "people/FamilyManager.h"
#include "people/PeopleInfo.h"
#include "people/PeopleScreenKit.h"
#include "ui/ScroViewCell.h"
#include "ui/ScroViewList.h"

namespace kit = PeopleScreenKit;

SheChiPingUI::SheChiPingUI(eng::Node* root) : ScreenBase(root, LayoutFile) {
    for (int i = 0; i < ShiChiType_count; ++i) {
        functogarr[i] = Part<eng::Toggle>("funcnode/Panel_" + std::to_string(i) + "/Toggle");
        functogarr[i]->onValueChanged = [this, i](bool on) {
            // Reports of a tab going off, or of the category already stored, are dropped, so a
            // switch runs FuncNodeClick once.
            if (on && i != curshechipintype) FuncNodeClick(i);
        };
    }
    deposittext = Part<eng::Text>("deposittext");
    numtext = Part<eng::Text>("numtext");
    dateScroList = Part<ScroViewList>("list");
    OnClick("backbtn", [this] { BackClick(); });
}

SheChiPingUI::~SheChiPingUI() = default;

void SheChiPingUI::Init() {
    for (eng::Toggle* t : functogarr)
        if (t) t->SetIsOn(false, false);
    dateScroList->InitInfo();
    dateScroList->onUpdateDelegate = [this](ScroViewCell* c, CellDataInfo* d) { OnUpdateCellInfo(c, d); };
    dateScroList->onClickDelegate = [this](CellDataInfo* d, int t) { DateCellClick(d, t); };
    ScreenBase::Init();
}

void SheChiPingUI::Show() {
    Open();
    SetFun(ShiChiType_motuoche);
    UpdateInfo();
}

void SheChiPingUI::FuncNodeClick(int index) {
    kit::Sound(SoundType_btn);
    // The index must be checked before the cast, since the category goes on to choose both the tab
    // and the goods.
    if (index < 0 || index >= ShiChiType_count) return;
    SetFun(static_cast<SheChiType>(index));
    UpdateInfo();
}

void SheChiPingUI::SetFun(SheChiType type) {
    // Stored before the tabs are switched: if the switch itself reports a change, the toggle
    // handler finds its own category here and does not start again.
    curshechipintype = type;
    kit::SelectTab(functogarr, ShiChiType_count, type);
}

void SheChiPingUI::UpdateInfo() {
    PeopleInfo* self = GameContext::Player();
    deposittext->SetText(LgManager::GetKeyValue(13, CommonData::MoneySplit(self ? self->Deposit() : 0)));
    SheChiPinManager* m = GameContext::FamilyAssets();
    // The new rows are built beside the old ones. The list is moved over to them first, and only
    // then does the assignment to rows_ free the old rows, so the list is not left pointing at
    // freed rows.
    std::vector<std::unique_ptr<CellDataInfo>> fresh;
    if (m) m->GetSheChiPin(curshechipintype, fresh);
    std::vector<CellDataInfo*> shown;
    for (auto& r : fresh) shown.push_back(r.get());
    dateScroList->UpdateShow(shown, false);
    selDateInfo = nullptr;
    rows_ = std::move(fresh);
    int owned = m ? m->GetOwnNumByType(curshechipintype) : 0;
    // Owned goods over all goods of the category, such as 3/12 for the motorcycles.
    numtext->SetText(LgManager::GetKeyValue(329, eng::Format("{0}/{1}", owned, static_cast<int>(rows_.size()))));
}

void SheChiPingUI::OnUpdateCellInfo(ScroViewCell* cell, CellDataInfo* dataInfo) {
    auto* info = dynamic_cast<SheChiPinCellInfo*>(dataInfo);
    if (!cell || !info) return;
    cell->SetPartText("name", info->GetName());
    cell->SetPartText("price", LgManager::GetKeyValue(185, CommonData::MoneySplit(info->GetPrice())));
    cell->SetPartText("des", info->GetDes());
    cell->Part("ownnode")->SetActive(info->IsOwn);
}

void SheChiPingUI::DateCellClick(CellDataInfo* dateInfo, int) {
    auto* info = dynamic_cast<SheChiPinCellInfo*>(dateInfo);
    // Remembered before the checks, so a click on something that is not a goods row clears the
    // earlier choice.
    selDateInfo = info;
    GameManager* gm = GameManager::Instance;
    SheChiPinManager* m = GameContext::FamilyAssets();
    if (!info || !gm || !m || !gm->IsCanClick(true)) return;
    if (m->IsOwn(info->GoodsId)) {
        GameContext::Toast(LgManager::GetLgById(325), false);
        return;
    }
    kit::ShowBox("", eng::Format(LgManager::GetLgById(326), info->GetName(), CommonData::MoneySplit(info->GetPrice())),
                 {27, 28}, [this](int b) { return XunWenBoxCLick(b); });
}

int SheChiPingUI::XunWenBoxCLick(int type) {
    if (type != 0) return 0;
    GameManager* gm = GameManager::Instance;
    SheChiPinManager* m = GameContext::FamilyAssets();
    GameDataManager* data = GameContext::Data();
    // The row the question was asked for; it stays while the box is up.
    SheChiPinCellInfo* info = selDateInfo;
    if (!gm || !m || !data || !info) return 0;
    // The payment comes first, with no stamina charged. Any result but 0 ends the purchase before
    // goods, record or fame are touched.
    if (gm->CostMoneyAndTili(info->GetPrice(), 0, true) != 0) return 1;
    // Drawn once, so the box, the record and the fame added all carry the same number.
    const int g = eng::Random::Range(30, 50);
    const std::string text = eng::Format(LgManager::GetLgById(328), info->GetName(), g);
    // Copied out of the row because the rebuild in CommonBoxClick frees the row info points to.
    const int id = info->GoodsId;
    kit::ShowBox("", text, {27}, [this](int b) { return CommonBoxClick(b); });
    m->BuyGoods(id);
    kit::Record(text);
    data->familyM->AddShengWang(g);
    return 1;
}

int SheChiPingUI::CommonBoxClick(int) {
    // Runs whichever button closes the box; this rebuild brings the new savings, the owned mark
    // and the count to the screen.
    UpdateInfo();
    return 0;
}

void SheChiPingUI::ForgetGame() {
    selDateInfo = nullptr;
    // The list lets go of its rows before the next line frees them.
    ForgetRows(dateScroList);
    rows_.clear();
    if (IsShowIng()) Hide();
}
