/*
 * Lists the player's skills and lets a click practise one of them. Stamina is charged first, then
 * SkillInfo::Train changes the record, and the outcome appears in a box or a short toast. The list
 * mixes records that belong to the player with blank ones held in blanks_; the first practice
 * moves a blank over to the player. The list is rebuilt after each shown outcome, at once for a
 * toast and on closing for a box.
 */
#include "economy/SkillUI.h"

#include <algorithm>

#include "core/DataEnum.h"
#include "core/GameContext.h"
#include "core/GameDataManager.h"
#include "core/GameManager.h"
#include "core/LgManager.h"
#include "core/MusicManager.h"
#include "core/RecordManager.h"
#include "economy/ChengJiuManager.h"
#include "economy/SkillInfo.h"
#include "engine/Format.h"
#include "engine/Random.h"
#include "engine/ui/Image.h"
#include "people/FamilyManager.h"
#include "people/PeopleInfo.h"
#include "ui/PopBoxUI.h"
#include "ui/ScroViewCell.h"
#include "ui/ScroViewList.h"

namespace {
// Text 9 is the pattern that joins a label, given by its text id, with a value.
std::string KeyValue(int lgid, const std::string& value) {
    return eng::Format(LgManager::GetLgById(9), LgManager::GetLgById(lgid), value);
}
}  // namespace

SkillUI::SkillUI(eng::Node* root) : ScreenBase(root, LayoutFile) {
    dateScroList = Part<ScroViewList>("list");
    OnClick("backbtn", [this] { BackClick(); });
}

SkillUI::~SkillUI() = default;

void SkillUI::Init() {
    dateScroList->InitInfo();
    dateScroList->onUpdateDelegate = [this](ScroViewCell* c, CellDataInfo* d) { OnUpdateCellInfo(c, d); };
    dateScroList->onClickDelegate = [this](CellDataInfo* d, int type) { DateCellClick(d, type); };
    ScreenBase::Init();
}

void SkillUI::Show() {
    Open();
    UpdateInfo();
    ShowFlyBar(true);
}

void SkillUI::UpdateInfo() {
    PeopleInfo* self = GameContext::Player();
    std::vector<SkillInfo*> skills;
    blanks_.clear();
    // Fills skills with plain pointers for the list, while blanks_ keeps ownership of the records
    // the player does not have yet. Without a player the list is shown empty.
    if (self) self->GetAllSkillListAndPlayer(skills, blanks_);
    std::vector<CellDataInfo*> entries(skills.begin(), skills.end());
    dateScroList->UpdateShow(entries, false);
}

void SkillUI::OnUpdateCellInfo(ScroViewCell* cell, CellDataInfo* dataInfo) {
    auto* info = dynamic_cast<SkillInfo*>(dataInfo);
    if (!cell || !info) return;
    cell->SetPartText("text1", info->GetName());
    cell->SetPartText("text2", KeyValue(51, std::to_string(info->GetCount())) + "\n" + KeyValue(29, info->GetLvlDes()));
    cell->SetPartText("text3", KeyValue(47, std::to_string(info->GetTiLi())));
    cell->Part<eng::Image>("icon")->SetSprite(info->GetFile());
}

void SkillUI::DateCellClick(CellDataInfo* dateInfo, int) {
    auto* info = dynamic_cast<SkillInfo*>(dateInfo);
    selDateInfo = info;
    GameManager* gm = GameManager::Instance;
    PeopleInfo* self = GameContext::Player();
    if (!info || !gm || !self || !gm->IsCanClick(true)) return;
    // Stamina only, no money. Any result but 0 stops here, before the record changes.
    if (gm->CostMoneyAndTili(0, info->GetTiLi(), true) != 0) return;

    SkillTrainResult r = info->Train(self);
    // The first practice of a skill stores its record; later ones find it there.
    if (!self->GetSkillInfo(info->SkillId)) {
        auto owned = std::find_if(blanks_.begin(), blanks_.end(), [info](auto& b) { return b.get() == info; });
        if (owned == blanks_.end()) return;  // not a row of this screen
        // Moving the unique_ptr changes the owner but not the address of the record, so info can
        // still be used below. The emptied slot is then erased.
        self->AddSkillInfo(std::move(*owned));
        blanks_.erase(owned);
    }
    // Needs a level gained in this very practice, so further practice at the last level gives no
    // second reward.
    const bool top = r.isvplvl && info->Level == info->GetMaxLevel() - 1;
    GameDataManager* data = GameContext::Data();
    // Skill ids 1 to 15 map to the achievement values 32 to 46, so the two enums must keep the
    // same order.
    if (top && data && data->chengjiuM) data->chengjiuM->AddCurProcess(static_cast<ChengJiuType>(info->SkillId + 31));

    std::string extra;
    // PeoAttr_count is the mark for no attribute gained; extra then stays empty.
    if (r.peoAttr != PeoAttr_count && r.addAttrvalue >= 1)
        extra = eng::Format("& {0}+{1}", DataEnum::PeoAttrName(r.peoAttr), r.addAttrvalue);

    // Train has already counted this practice, so the first 20 practices open a box; from the 21st
    // on only a gained level does.
    if (r.isvplvl || info->GetCount() <= 20) {
        // The sum comes before its parts: a base of 90 and a bonus of 95 fill in 185, 90 and 95.
        std::string des = eng::Format(LgManager::GetLgById(52), info->GetName(), r.basev + r.tianfu, r.basev,
                                      r.tianfu, extra);
        if (r.isvplvl) {
            des += "\n" + eng::Format(LgManager::GetLgById(53), info->GetLvlDes2());
            if (top) {
                // One draw serves both the fame added and the number in the text, which also goes
                // into the record below.
                int c = eng::Random::Range(50, 80);
                if (FamilyManager* fm = GameContext::Family()) fm->AddShengWang(c);
                des += eng::Format("\n( {0}+{1} )", LgManager::GetLgById(327), c);
            }
        }
        PopBoxInfo box;
        box.des = des;
        box.btnTitle[0] = LgManager::GetLgById(27);
        box.onClickEvent = [this](int t) { return CellBoxClick(t); };
        if (PopBoxUI* pop = GameContext::Box()) pop->Show(box);
        if (top && data && data->recordM) data->recordM->AddRecord(des, 0);
    } else {
        GameContext::Toast(eng::Format(LgManager::GetLgById(290), r.basev, r.tianfu, extra), false);
        UpdateInfo();
    }
}

int SkillUI::CellBoxClick(int) {
    UpdateInfo();
    return 0;
}

void SkillUI::ForgetGame() {
    selDateInfo = nullptr;
    // The list drops its pointers before the blank records behind them are freed.
    ForgetRows(dateScroList);
    blanks_.clear();
    if (IsShowIng()) Hide();
}
