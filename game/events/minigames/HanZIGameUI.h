#pragma once
// The odd-character spotting game (the eyesight test): 64 cells show one
// character 63 times and a look-alike once; the player taps the odd cell
// before the clock runs out.
#include <memory>
#include <vector>

#include "events/minigames/HanZiInfo.h"
#include "events/minigames/ShiLiCeShiInfo.h"
#include "events/minigames/TimedMiniGame.h"

namespace eng { class GridLayout; }

class HanZIGameUI : public TimedMiniGame {
public:
    static constexpr const char* LayoutFile = "hanzigame";
    static constexpr int CellCount = 64;
    explicit HanZIGameUI(eng::Node* root);

    // The limit in seconds; Show sets 50, an opener may change it after Show.
    int GameTime = 50;
    // The cells of the current attempt, in creation order.
    std::vector<std::unique_ptr<HanZiInfo>> hanzinodelist;

    void Init() override;
    void Show() override;
    void Hide() override;
    // A random pair of the 52.
    static ShiLiCeShiInfo RandomShiLiTest();
    void HanZiClick(HanZiInfo* cell);
    void SignCorrectNode();
    int GetLeaveTime() const;
    void ClearData();
    // Builds an attempt: the odd position, the pair and which of the two
    // characters fills the grid, drawn in that order.
    void UpdateInfo();

protected:
    void EnterState(SmallGameState state) override;
    void PlayFrame() override;

private:
    void MoveSign(eng::Node* sign, HanZiInfo* cell);
    void CloseCells();

    eng::Node* cellsRootNode = nullptr;
    eng::GridLayout* btngrid = nullptr;
    eng::Node* celltemplate = nullptr;
    eng::Node* sign_correct = nullptr;
    eng::Node* sign_error = nullptr;
};
