/*
 * Runs a timed search for the one cell whose text differs from the rest. Entering play starts the
 * clock and builds a fresh board; a click or the end of the time then moves the game to its last
 * state, where the result box opens. The outcome travels through IsSuccess on that shared box,
 * which HanZiClick writes before the state changes. The cells stay on view behind the result with
 * their clicks turned off.
 */
#include "events/minigames/HanZIGameUI.h"

#include <algorithm>
#include <string>

#include "core/LgManager.h"
#include "engine/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/LayoutPass.h"
#include "engine/ui/Text.h"
#include "events/minigames/GameResultUI.h"

HanZIGameUI::HanZIGameUI(eng::Node* root) : TimedMiniGame(root, LayoutFile) {
    cellsRootNode = Part("board/cells");
    btngrid = Part<eng::GridLayout>("board/cells");
    celltemplate = Part("board/celltemplate");
    Part<eng::Button>("board/celltemplate");
    Part<eng::Text>("board/celltemplate/text");
    sign_correct = Part("board/cells/sign_correct");
    sign_error = Part("board/cells/sign_error");
}

void HanZIGameUI::Init() { Hide(); }

void HanZIGameUI::Show() {
    GameTime = 50;
    OpenGame();
}

void HanZIGameUI::Hide() {
    ScreenBase::Hide();
    ClearData();
}

ShiLiCeShiInfo HanZIGameUI::RandomShiLiTest() {
    const auto& t = ShiLiCeShiInfo::Table();
    // Range leaves out its upper bound, so the table size can be passed as it is; the table must
    // not be empty.
    return t[static_cast<size_t>(eng::Random::Range(0, static_cast<int>(t.size())))];
}

void HanZIGameUI::EnterState(SmallGameState state) {
    if (state == SmallGameState::ready) {
        CloseCells();
        readyNode->SetActive(true);
        sign_correct->SetActive(false);
        sign_error->SetActive(false);
    } else if (state == SmallGameState::play) {
        readyNode->SetActive(false);
        StartClock();
        // UpdateInfo only appends, so the cells of an earlier round have to go first.
        ClearData();
        UpdateInfo();
        ShowLeaveTime(GetLeaveTime());
    } else {
        CloseCells();
        ShowResultBox(LgManager::GetLgById(130), LgManager::GetLgById(131));
    }
}

void HanZIGameUI::UpdateInfo() {
    btngrid->cellSize = {125, 125};
    // p is the place of the odd cell, the only one with KeyIndex 0.
    int p = eng::Random::Range(0, CellCount);
    ShiLiCeShiInfo pair = RandomShiLiTest();
    // Drawn once for the whole board, so all other cells agree. With f at 12 the odd cell shows
    // text2 among text1; at 60 it shows text1 among text2.
    int f = eng::Random::Range(0, 100);
    for (int i = 0; i < CellCount; ++i) {
        eng::Node* n = celltemplate->Clone(cellsRootNode);
        n->SetName("cell" + std::to_string(i));
        n->localScale = {1, 1};
        n->SetActive(true);
        auto cell = std::make_unique<HanZiInfo>(n);
        HanZiInfo* raw = cell.get();
        raw->IsCanClick = true;
        raw->onclickevent = [this](HanZiInfo* c) { HanZiClick(c); };
        if (i == p) {
            raw->KeyIndex = 0;
            raw->TextStr = f < 30 ? pair.text2 : pair.text1;
        } else {
            raw->KeyIndex = 1;
            raw->TextStr = f < 30 ? pair.text1 : pair.text2;
        }
        // The raw pointer outlives the move into hanzinodelist, because only the owning pointer
        // moves and the cell stays where it is until ClearData.
        if (n)
            if (auto* btn = n->Get<eng::Button>()) btn->onClick = [raw] { raw->ClickEvent(); };
        raw->UpdateInfo();
        hanzinodelist.push_back(std::move(cell));
    }
    // The marks stay over the cells.
    sign_correct->SetAsLastSibling();
    sign_error->SetAsLastSibling();
}

void HanZIGameUI::HanZiClick(HanZiInfo* cell) {
    if (gamestate != SmallGameState::play || !cell) return;
    GameResultUI* box = ResultBox();
    // A wrong choice gets the error mark, and the call below marks the odd cell as well, so the
    // player sees both.
    if (cell->KeyIndex != 0) {
        if (box) box->IsSuccess = false;
        MoveSign(sign_error, cell);
    } else if (box) {
        box->IsSuccess = true;
    }
    SignCorrectNode();
    SetGameState(SmallGameState::end);
}

void HanZIGameUI::SignCorrectNode() {
    for (auto& c : hanzinodelist) {
        if (c->KeyIndex == 0) {
            MoveSign(sign_correct, c.get());
            return;
        }
    }
}

void HanZIGameUI::MoveSign(eng::Node* sign, HanZiInfo* cell) {
    if (!sign || !cell->Node()) return;
    // The cells must stand where the grid puts them before the mark follows.
    eng::ForceRebuildLayoutImmediate(cellsRootNode);
    // Copying anchors and position is enough because the marks and the cells share cellsRootNode
    // as parent.
    sign->anchorMin = cell->Node()->anchorMin;
    sign->anchorMax = cell->Node()->anchorMax;
    sign->anchoredPosition = cell->Node()->anchoredPosition;
    sign->SetAsLastSibling();
    sign->SetActive(true);
}

// Held at 0, so a late frame at 53 of 50 seconds shows 0 and not -3.
int HanZIGameUI::GetLeaveTime() const { return std::max(GameTime - ElapsedSeconds(), 0); }

void HanZIGameUI::PlayFrame() {
    int left = GetLeaveTime();
    ShowLeaveTime(left);
    if (left > 0) return;
    // Running out of time reveals the odd cell but leaves IsSuccess as it was set when the game
    // opened, which is false.
    SignCorrectNode();
    SetGameState(SmallGameState::end);
}

void HanZIGameUI::CloseCells() {
    for (auto& c : hanzinodelist) c->IsCanClick = false;
}

// The nodes are reached through the cell objects, so they are destroyed before the list lets those
// objects go.
void HanZIGameUI::ClearData() {
    for (auto& c : hanzinodelist) {
        if (eng::Node* n = c->Node()) {
            n->SetActive(false);
            n->Destroy();
        }
    }
    hanzinodelist.clear();
}
