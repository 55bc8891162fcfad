#pragma once
// The knight-move escape puzzle of detention: on a 10 x 10 board the player
// chains knight moves from the start through every highlighted cell and then
// onto the exit before the clock runs out. The board is drawn from the
// player's escape count and expected day of death, so the same puzzle comes
// back until one of them changes.
#include <array>
#include <memory>
#include <set>
#include <vector>

#include "core/Data_2.h"
#include "events/minigames/TaoTuoInfo.h"
#include "events/minigames/TimedMiniGame.h"

namespace eng { class GridLayout; }

class TaoTuoGame : public TimedMiniGame {
public:
    static constexpr const char* LayoutFile = "taotuogame";
    static constexpr int BoardSize = 10;
    explicit TaoTuoGame(eng::Node* root);

    // One step of a generated path.
    struct ConfigInfo {
        int row = 0;
        int col = 0;
        CellType cellType = Type_null;
    };

    std::array<std::array<std::unique_ptr<TaoTuoInfo>, BoardSize>, BoardSize> bgGridCellArr;
    // The player's chain, the start cell first.
    std::vector<TaoTuoInfo*> touchCellList;
    // row x 10 + column of the cells placed so far, while a puzzle is drawn.
    std::set<int> dataKeySet;
    // The level of the current puzzle.
    int PassId = 0;

    void Init() override;
    void Show() override;
    void BackClick() override;
    // The 100 cells, row by row (once; later calls keep the board).
    void CreateGrid();
    void ClearData();
    void UpdateInfo();
    void RandomPassInfo(int passid, int extid);
    static std::vector<Data_2> GetCanUsePos(int max, int r, int c);
    std::vector<ConfigInfo> GetCanMoveList(const ConfigInfo& info) const;
    bool GetIsCanMoveToCell(const TaoTuoInfo* fromCell, const TaoTuoInfo* toCell) const;
    int TaoTuoClick(TaoTuoInfo* toCell);
    void PushCell(TaoTuoInfo* cell);
    void RemoveCell(TaoTuoInfo* cell);
    void UpdateSignPosInfo(TaoTuoInfo* cell);
    bool IsWin() const;
    int GetLeaveTime() const;
    // A test control: adds to the player's escape count and starts the
    // puzzle of the new level (no control of the shipped panel calls it).
    void TestPass(int type);

    // The step count of a level, and the clock of an escape count in seconds.
    static int StepCount(int passid);
    static int ClockLimit(int escapes);

protected:
    void EnterState(SmallGameState state) override;
    void PlayFrame() override;

private:
    void PushStartCell(TaoTuoInfo* cell);
    void MoveMark(eng::Node* mark, const TaoTuoInfo* cell);
    static int PlayerEscapes();

    eng::Node* cellsRootNode = nullptr;
    eng::GridLayout* btngrid = nullptr;
    eng::Node* celltemplate = nullptr;
    eng::Node* signImg = nullptr;
    eng::Node* startImg = nullptr;
    eng::Node* endImg = nullptr;
};
