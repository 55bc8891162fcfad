/*
 * Lists the candidates tab by tab and passes on a tapped person who meets the conditions. Init
 * connects the list's callbacks, Show starts on the children tab, and a tab change stores the tab
 * first and then reloads through UpdateInfo. Rows are drawn by GuanXIUI under its static flag
 * IsHideEditName, so Show sets the flag before the rows are filled and CLoseEvent puts it back.
 */
#include "people/JiChengSelPeoUI.h"

#include "core/GameContext.h"
#include "core/GameManager.h"
#include "core/LgManager.h"
#include "engine/Format.h"
#include "engine/ui/Node.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "people/ChengHuUI.h"
#include "people/GuanXIUI.h"
#include "people/PeopleInfo.h"
#include "people/PeopleScreenKit.h"

namespace kit = PeopleScreenKit;

JiChengSelPeoUI::JiChengSelPeoUI(eng::Node* root) : ScreenBase(root, "jichengselpeo") {
    for (int i = 0; i < FunGuanXI_count; ++i) {
        functogarr[i] = Part<eng::Toggle>("funcnode/Panel_" + std::to_string(i) + "/Toggle");
        functogarr[i]->onValueChanged = [this, i](bool on) {
            // Ignores switching off and the tab already current, so toggles set by SetGuanXiFun
            // don't trigger another reload.
            if (on && i != curguanxifun) FuncNodeClick(i);
        };
    }
    dateScroList = Part<ScroViewList>("list");
    jichengdesNode = Part<eng::Text>("rule/jichengdestext");
    OnClick("backbtn", [this] { BackClick(); });
}

void JiChengSelPeoUI::Init() {
    for (eng::Toggle* t : functogarr) t->SetIsOn(false, false);
    GuanXIUI::UsePersonRow(dateScroList);
    dateScroList->InitInfo();
    dateScroList->onUpdateDelegate = [this](ScroViewCell* c, CellDataInfo* d) { OnUpdateCellInfo(c, d); };
    dateScroList->onClickDelegate = [this](CellDataInfo* d, int t) { DateCellClick(d, t); };
    // The screen is not hidden here; its owner decides when it shows.
}

void JiChengSelPeoUI::Show() {
    GuanXIUI::IsHideEditName = true;
    Open();
    SetGuanXiFun(FunGuanXI_home);
    UpdateInfo();
}

void JiChengSelPeoUI::BackClick() {
    PlayBackSound();
    CLoseEvent();
}

void JiChengSelPeoUI::UpdateInfo() {
    PeopleInfo* self = GameContext::Player();
    std::vector<CellDataInfo*> list;
    // With no player this stays true and an empty list is shown, while a tab that lists nobody
    // keeps the former rows.
    bool rebuilt = true;
    if (self) {
        switch (curguanxifun) {
            case FunGuanXI_home: self->GetChildrenList(list, false); break;
            case FunGuanXI_sunbei: ChengHuUI::GetSunBeiList(self, list); break;
            case FunGuanXI_zhishengbei: ChengHuUI::GetZhiShengList(self, list); break;
            default: rebuilt = false; break;  // these tabs list nobody: the list stays
        }
    }
    if (rebuilt) {
        shownList_ = list;
        dateScroList->UpdateShow(shownList_, false);
    }
    jichengdestext = eng::Format(LgManager::GetLgById(321), JCNeedCof());
    jichengdesNode->SetText(jichengdestext);
}

void JiChengSelPeoUI::SetGuanXiFun(FunGuanXI tab) {
    // Stored before the toggles move, because their handler compares its index with this value.
    curguanxifun = tab;
    kit::SelectTab(functogarr, FunGuanXI_count, curguanxifun);
}

void JiChengSelPeoUI::FuncNodeClick(int index) {
    if (index < 0 || index >= FunGuanXI_count) return;
    kit::Sound(SoundType_btn);
    SetGuanXiFun(static_cast<FunGuanXI>(index));
    UpdateInfo();
}

void JiChengSelPeoUI::OnUpdateCellInfo(ScroViewCell* cell, CellDataInfo* dataInfo) {
    GuanXIUI::OnPeopleUpdateCell(cell, dataInfo, 0, 0);
}

void JiChengSelPeoUI::DateCellClick(CellDataInfo* dateInfo, int type) {
    // A row that is not a person gives null here, and the tap ends.
    selDateInfo = dynamic_cast<PeopleInfo*>(dateInfo);
    if (!selDateInfo) return;
    if (selDateInfo->IsDead()) {
        GameContext::Toast(LgManager::GetLgById(322), true);
        return;
    }
    // Children pass whatever their affection. On the other tabs -99 is enough and -100 is refused.
    if (curguanxifun != FunGuanXI_home && kit::CofToPlayer(selDateInfo) < JCNeedCof()) {
        kit::ShowBox("", eng::Format(LgManager::GetLgById(321), JCNeedCof()), {27},
                     [this](int b) { return CommonBoxCLick(b); });
        return;
    }
    if (onDateClickEvent) onDateClickEvent(dateInfo, type);
}

int JiChengSelPeoUI::CommonBoxCLick(int) { return 0; }

void JiChengSelPeoUI::CLoseEvent() {
    // Without this the relatives screen would go on drawing its rows without the rename pencil.
    GuanXIUI::IsHideEditName = false;
    RedrawMain();
    Hide();
}

void JiChengSelPeoUI::ForgetGame() {
    selDateInfo = nullptr;
    onDateClickEvent = nullptr;
    // These are bare pointers to people, so they must not outlast the game they came from.
    shownList_.clear();
    ForgetRows(dateScroList);
    if (IsShowIng()) Hide();
}
