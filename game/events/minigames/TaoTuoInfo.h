#pragma once
// One of the 100 cells of the escape board, made once at start-up; its
// colour follows its type and whether it is on the player's chain.
#include <functional>

#include "events/minigames/CellType.h"

namespace eng { class Node; }
class TaoTuoInfo;

// 0 accepts the tap, any other value refuses it.
using MyTaoTuoDelegate = std::function<int(TaoTuoInfo* cell)>;

class TaoTuoInfo {
public:
    explicit TaoTuoInfo(eng::Node* node = nullptr) : node_(node) {}

    MyTaoTuoDelegate onclickevent;
    int Row = 0;
    int Col = 0;
    ::CellType CellType = Type_null;
    bool IsSelected = false;  // on the player's chain

    // A tap: start and empty cells are ignored; otherwise the button sound
    // and the chain rules decide, and an accepted tap flips the selection.
    void ClickEvent();
    // Recolours the cell.
    void UpdateInfo();
    // True unless the cell is highlighted and not yet on the chain.
    bool IsFihish() const { return !(CellType == Type_canUse && !IsSelected); }
    eng::Node* Node() const { return node_; }

private:
    eng::Node* node_;
};
