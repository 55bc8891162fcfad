/*
 * Shows the achievements in a scrolling list and lets the player claim finished ones. Each refresh
 * builds new entries from ChengJiuManager, hands plain pointers to the list and keeps ownership in
 * entries_. The list calls back to paint a row or report a click, and a claim click ends in
 * another refresh. Init must come before the first refresh, as it prepares the list and connects
 * the callbacks.
 */
#include "economy/ChengJiuUI.h"

#include "core/GameContext.h"
#include "core/GameDataManager.h"
#include "core/GameManager.h"
#include "core/LgManager.h"
#include "economy/ChengJiuInfo.h"
#include "economy/ChengJiuManager.h"
#include "economy/GoalRow.h"
#include "engine/Format.h"
#include "engine/ui/Text.h"
#include "ui/ScroViewList.h"

ChengJiuUI::ChengJiuUI(eng::Node* root) : ScreenBase(root, LayoutFile) {
    titletext = Part<eng::Text>("titletext");
    numtext = Part<eng::Text>("numtext");
    dateScroList = Part<ScroViewList>("list");
    OnClick("backbtn", [this] { BackClick(); });
}

// Defined here because destroying entries_ needs the full ChengJiuInfo type, which the header only
// declares.
ChengJiuUI::~ChengJiuUI() = default;

void ChengJiuUI::Init() {
    dateScroList->InitInfo();
    dateScroList->onUpdateDelegate = [this](ScroViewCell* c, CellDataInfo* d) { OnUpdateCellInfo(c, d); };
    dateScroList->onClickDelegate = [this](CellDataInfo* d, int type) { DateCellClick(d, type); };
    ScreenBase::Init();
}

void ChengJiuUI::Show() {
    Open();
    UpdateInfo();
    ShowFlyBar(false);
}

void ChengJiuUI::UpdateInfo() {
    GameDataManager* data = GameContext::Data();
    ChengJiuManager* m = data ? data->ChengJiuM() : nullptr;
    std::vector<std::unique_ptr<ChengJiuInfo>> fresh;
    int finished = m ? m->GetChengJiuList(fresh) : 0;
    std::vector<CellDataInfo*> shown;
    for (auto& e : fresh) shown.push_back(e.get());
    // The list keeps its scroll position; the old entries go only after the
    // rows point at the new ones.
    dateScroList->UpdateShow(shown, false);
    // The selection points into the old entries, which are about to be freed, so it is moved to
    // the new entry of the same type, or to null if there is none.
    if (selDateInfo) {
        ChengJiuType t = selDateInfo->ChengJiutype;
        selDateInfo = nullptr;
        for (auto& e : fresh)
            if (e->ChengJiutype == t) selDateInfo = e.get();
    }
    // Moving the vector leaves the entries themselves in place, so the pointers given to the list
    // stay valid.
    entries_ = std::move(fresh);
    numtext->SetText(eng::Format(LgManager::GetLgById(54), finished, static_cast<int>(entries_.size())));
}

void ChengJiuUI::OnUpdateCellInfo(ScroViewCell* cell, CellDataInfo* dataInfo) {
    auto* info = dynamic_cast<ChengJiuInfo*>(dataInfo);
    if (!info) return;
    GoalRow row;
    row.name = info->GetName();
    row.des = info->GetDes();
    row.reward = info->GetRewardStr();
    info->GetCurValue(row.cur, row.max);
    row.claimed = info->IsHadLingQu();
    row.Paint(cell);
}

void ChengJiuUI::DateCellClick(CellDataInfo* dateInfo, int type) {
    auto* info = dynamic_cast<ChengJiuInfo*>(dateInfo);
    if (!info) return;
    selDateInfo = info;
    if (type != 1) return;
    // LingQuReward tests neither condition itself; this check is what prevents an early or second
    // payment.
    if (info->IsFinish() && !info->IsHadLingQu()) {
        // Only a living player can take a reward.
        GameManager* gm = GameManager::Instance;
        if (gm && gm->IsCanClick(true)) info->LingQuReward();
    }
    // Repaints the row with its new claim state, also when nothing was paid. It frees the entry
    // behind info, so info must not be used after this call.
    UpdateInfo();
}

void ChengJiuUI::BackClick() {
    ScreenBase::BackClick();
    ShowFlyBar(true);
}
