/*
 * Draws a knight-move puzzle, plays it and judges the win. Entering play starts the clock, clears
 * the board and lets RandomPassInfo walk a random path whose cells become the start, the
 * highlighted cells and the exit. Taps then reach TaoTuoClick through the cell's callback and are
 * measured against the last cell of touchCellList. PlayFrame watches the clock, and a win or the
 * end of the time leads to the end state with its result box. dataKeySet serves the drawing alone
 * and must be empty during play.
 */
#include "events/minigames/TaoTuoGame.h"

#include <algorithm>
#include <string>

#include "ads/AdsManager.h"
#include "core/GameContext.h"
#include "core/GameDataManager.h"
#include "core/LgManager.h"
#include "economy/ChengJiuManager.h"
#include "economy/TaskManager.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/LayoutPass.h"
#include "events/minigames/GameResultUI.h"
#include "people/PeopleInfo.h"

TaoTuoGame::TaoTuoGame(eng::Node* root) : TimedMiniGame(root, LayoutFile) {
    cellsRootNode = Part("board/cells");
    btngrid = Part<eng::GridLayout>("board/cells");
    celltemplate = Part("board/celltemplate");
    Part<eng::Button>("board/celltemplate");
    signImg = Part("board/cells/signImg");
    startImg = Part("board/cells/startImg");
    endImg = Part("board/cells/endImg");
}

void TaoTuoGame::Init() {
    CreateGrid();
    Hide();
}

void TaoTuoGame::CreateGrid() {
    // The first cell stands for the whole board. Cells are not rebuilt, so the raw pointers in the
    // button callbacks and in touchCellList stay valid.
    if (bgGridCellArr[0][0]) return;
    for (int r = 0; r < BoardSize; ++r) {
        for (int c = 0; c < BoardSize; ++c) {
            eng::Node* n = celltemplate->Clone(cellsRootNode);
            n->SetName("cell" + std::to_string(r * BoardSize + c));
            n->localScale = {1, 1};
            n->SetActive(true);
            auto cell = std::make_unique<TaoTuoInfo>(n);
            TaoTuoInfo* raw = cell.get();
            raw->Row = r;
            raw->Col = c;
            raw->IsSelected = false;
            raw->onclickevent = [this](TaoTuoInfo* t) { return TaoTuoClick(t); };
            if (n)
                if (auto* btn = n->Get<eng::Button>()) btn->onClick = [raw] { raw->ClickEvent(); };
            raw->UpdateInfo();
            bgGridCellArr[r][c] = std::move(cell);
        }
    }
    // The marks share the cells' parent, so they are moved behind the new clones in sibling order.
    for (eng::Node* mark : {signImg, startImg, endImg})
        if (mark) mark->SetAsLastSibling();
}

void TaoTuoGame::Show() { OpenGame(); }

void TaoTuoGame::BackClick() {
    // Only the board and the chain are wiped here; gamestate keeps its value until the next Show
    // sets ready through OpenGame.
    ClearData();
    TimedMiniGame::BackClick();
}

void TaoTuoGame::EnterState(SmallGameState state) {
    if (state == SmallGameState::ready) {
        readyNode->SetActive(true);
    } else if (state == SmallGameState::play) {
        readyNode->SetActive(false);
        StartClock();
        // Clearing comes before drawing: RandomPassInfo sets the types of the path cells alone and
        // appends the start to the chain, so remains of the last attempt would mix with the new
        // puzzle.
        ClearData();
        UpdateInfo();
        ShowLeaveTime(GetLeaveTime());
    } else {
        ShowResultBox(LgManager::GetLgById(216), LgManager::GetLgById(217));
    }
}

void TaoTuoGame::ClearData() {
    CreateGrid();
    dataKeySet.clear();
    touchCellList.clear();
    for (auto& row : bgGridCellArr) {
        for (auto& cell : row) {
            cell->IsSelected = false;
            cell->CellType = Type_null;
            cell->UpdateInfo();
        }
    }
    for (eng::Node* mark : {signImg, startImg, endImg})
        if (mark) mark->SetActive(false);
}

void TaoTuoGame::UpdateInfo() {
    PassId = PlayerEscapes();
    PeopleInfo* p = GameContext::Player();
    // Without a player both the level and the day are 0, which still gives a board: seed 100 and
    // 13 steps.
    RandomPassInfo(PassId, p ? p->DateOfYuJiDead : 0);
}

// Levels below 4 count double: level 3 gives 6 + 13 = 19 steps, level 4 gives 4 + 13 = 17, and
// from level 17 on the cap of 30 holds. The lower bound catches negative levels.
int TaoTuoGame::StepCount(int passid) {
    int b = passid < 4 ? 2 * passid : passid;
    return std::max(13, std::min(30, b + 13));
}

// No escapes give 40 seconds, 10 give 60, and from 40 on the limit stays at 120.
int TaoTuoGame::ClockLimit(int escapes) { return std::min(120, 2 * escapes + 40); }

void TaoTuoGame::RandomPassInfo(int passid, int extid) {
    CreateGrid();
    int n = StepCount(passid);
    // A seeded computation on a generator of its own: the same level and
    // death day give the same board, and the game's own draws go on untouched.
    int64_t seed = static_cast<int64_t>(extid) + static_cast<int64_t>(passid) * (passid + 3) + 100;
    eng::RandomGen rng(static_cast<int32_t>(seed));
    std::vector<ConfigInfo> steps;
    ConfigInfo start;
    start.row = rng.Range(0, BoardSize);
    start.col = rng.Range(0, BoardSize);
    start.cellType = Type_start;
    steps.push_back(start);
    dataKeySet.insert(start.row * BoardSize + start.col);
    // Each step is a knight move to a cell not used yet, and a dead end stops the path early. As
    // the path itself visits every highlighted cell once and finishes on the exit, the puzzle has
    // at least this one solution.
    for (int i = 0; i < n; ++i) {
        std::vector<ConfigInfo> list = GetCanMoveList(steps.back());
        if (list.empty()) break;
        ConfigInfo next = list[static_cast<size_t>(rng.Range(0, static_cast<int>(list.size())))];
        next.cellType = Type_canUse;
        steps.push_back(next);
        dataKeySet.insert(next.row * BoardSize + next.col);
    }
    if (steps.size() < 3) {
        eng::Log::Error("error pass = " + std::to_string(passid));
    } else {
        steps.back().cellType = Type_end;
        eng::Log::Info("finish pass = " + std::to_string(passid));
    }
    // GetCanMoveList leaves out the cells in this set, so keys left over from drawing would refuse
    // every highlighted cell during play.
    dataKeySet.clear();
    for (const ConfigInfo& s : steps) bgGridCellArr[s.row][s.col]->CellType = s.cellType;
    for (auto& row : bgGridCellArr)
        for (auto& cell : row) cell->UpdateInfo();
    // The cells stand at their final places before the marks follow them.
    eng::ForceRebuildLayoutImmediate(cellsRootNode);
    // Needs the cell types set above, because UpdateSignPosInfo tells the start cell by its type
    // and hides the player's sign there.
    PushStartCell(bgGridCellArr[start.row][start.col].get());
    MoveMark(endImg, bgGridCellArr[steps.back().row][steps.back().col].get());
}

std::vector<Data_2> TaoTuoGame::GetCanUsePos(int max, int r, int c) {
    // The order of the offsets is part of the puzzle: the drawn number picks a position in the
    // resulting list, so reordering them changes the board of a given seed. From the corner (0, 0)
    // only (2, 1) and (1, 2) remain.
    static const int offsets[8][2] = {{-1, -2}, {-2, -1}, {-2, 1}, {-1, 2}, {1, -2}, {2, -1}, {2, 1}, {1, 2}};
    std::vector<Data_2> out;
    for (const auto& o : offsets) {
        int nr = r + o[0], nc = c + o[1];
        if (nr >= 0 && nr < max && nc >= 0 && nc < max) out.emplace_back(nr, nc);
    }
    return out;
}

std::vector<TaoTuoGame::ConfigInfo> TaoTuoGame::GetCanMoveList(const ConfigInfo& info) const {
    std::vector<ConfigInfo> out;
    for (const Data_2& pos : GetCanUsePos(BoardSize, info.row, info.col)) {
        if (dataKeySet.count(pos.v1 * BoardSize + pos.v2)) continue;
        ConfigInfo c;
        c.row = pos.v1;
        c.col = pos.v2;
        c.cellType = Type_canUse;
        out.push_back(c);
    }
    return out;
}

// With dataKeySet empty this is a plain knight-move test. It does not look at the chain, so
// TaoTuoClick checks that itself.
bool TaoTuoGame::GetIsCanMoveToCell(const TaoTuoInfo* fromCell, const TaoTuoInfo* toCell) const {
    if (!fromCell || !toCell) return false;
    ConfigInfo from;
    from.row = fromCell->Row;
    from.col = fromCell->Col;
    for (const ConfigInfo& c : GetCanMoveList(from))
        if (c.row == toCell->Row && c.col == toCell->Col) return true;
    return false;
}

int TaoTuoGame::TaoTuoClick(TaoTuoInfo* toCell) {
    // Only a running attempt takes taps: the board of a finished attempt
    // stays on show under the ready overlay after a retry.
    if (gamestate != SmallGameState::play || !toCell) return 1;
    if (touchCellList.empty()) return 1;
    TaoTuoInfo* last = touchCellList.back();
    if (toCell->CellType == Type_end) {
        eng::Log::Info("click end！");
        if (!GetIsCanMoveToCell(last, toCell)) return 1;
        eng::Log::Info("can goto end！");
        // The exit opens only after all highlighted cells are chained. Their flags are up to date
        // here, since ClickEvent flips each one right after its own accepted tap.
        if (!IsWin()) return 1;
        if (auto* d = GameContext::Data())
            if (d->ChengJiuM() && d->ChengJiuM()->taskM) d->ChengJiuM()->taskM->AddTaskCount(task_yueyu);
        eng::Log::Info("越狱成功！");
        UpdateSignPosInfo(toCell);
        // Set before the state changes, because entering end shows the result box.
        if (GameResultUI* box = ResultBox()) box->IsSuccess = true;
        SetGameState(SmallGameState::end);
        return 0;
    }
    if (toCell->CellType != Type_canUse) return 1;
    // Tapping the last cell again takes it back. Earlier cells can't be removed directly; the
    // chain is undone from its end, one cell at a time.
    if (toCell == last) {
        RemoveCell(toCell);
        return 0;
    }
    // A second visit is refused, as it would put the cell on the chain twice while ClickEvent
    // switched its selection off.
    bool onChain = std::find(touchCellList.begin(), touchCellList.end(), toCell) != touchCellList.end();
    if (!onChain && GetIsCanMoveToCell(last, toCell)) {
        PushCell(toCell);
        return 0;
    }
    return 1;
}

void TaoTuoGame::PushStartCell(TaoTuoInfo* cell) {
    touchCellList.push_back(cell);
    MoveMark(startImg, cell);
    UpdateSignPosInfo(cell);
}

void TaoTuoGame::PushCell(TaoTuoInfo* cell) {
    touchCellList.push_back(cell);
    UpdateSignPosInfo(cell);
}

void TaoTuoGame::RemoveCell(TaoTuoInfo*) {
    // The start cell stays on the chain, so there is a last cell to move from.
    if (touchCellList.size() <= 1) return;
    touchCellList.pop_back();
    UpdateSignPosInfo(touchCellList.back());
}

void TaoTuoGame::UpdateSignPosInfo(TaoTuoInfo* cell) {
    if (cell && cell->CellType != Type_start) {
        MoveMark(signImg, cell);
    } else {
        signImg->SetActive(false);
    }
}

void TaoTuoGame::MoveMark(eng::Node* mark, const TaoTuoInfo* cell) {
    if (!mark || !cell || !cell->Node()) return;
    // The anchored position is relative to the anchors, so all three are copied to land on the
    // same place.
    mark->anchorMin = cell->Node()->anchorMin;
    mark->anchorMax = cell->Node()->anchorMax;
    mark->anchoredPosition = cell->Node()->anchoredPosition;
    mark->SetAsLastSibling();
    mark->SetActive(true);
}

// Start, exit and empty cells count as finished, so only highlighted cells off the chain prevent
// the win.
bool TaoTuoGame::IsWin() const {
    for (const auto& row : bgGridCellArr)
        for (const auto& cell : row)
            if (cell && !cell->IsFihish()) return false;
    return true;
}

int TaoTuoGame::PlayerEscapes() {
    PeopleInfo* p = GameContext::Player();
    return p ? p->YueYuCount : 0;
}

// With no escapes and 12.9 seconds gone, 40 - 12 leaves 28; the result doesn't fall below 0.
int TaoTuoGame::GetLeaveTime() const { return std::max(ClockLimit(PlayerEscapes()) - ElapsedSeconds(), 0); }

void TaoTuoGame::PlayFrame() {
    int left = GetLeaveTime();
    ShowLeaveTime(left);
    if (left <= 0) {
        // Leaving play also stops the frame step, so the result box is opened once per timeout.
        SetGameState(SmallGameState::end);
        return;
    }
    if ((left == 40 || left == 25 || left == 10) && AdsManager::Instance) AdsManager::Instance->Ready();
}

void TaoTuoGame::TestPass(int type) {
    // Raised before play is entered, because the entry reads the level from this count.
    if (PeopleInfo* p = GameContext::Player()) p->YueYuCount += type;
    SetGameState(SmallGameState::play);
}
