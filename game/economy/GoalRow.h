#pragma once
// One row of the achievement and task lists, painted from its entry: name,
// description, reward, a progress bar with "progress/target" and either the
// claim button (finished, not claimed), the claimed mark (finished, claimed)
// or neither. Both list screens draw their rows with it.
#include <cstdint>
#include <string>

class ScroViewCell;

struct GoalRow {
    std::string name;
    std::string des;
    std::string reward;  // the reward text without its caption
    int64_t cur = 0;
    int64_t max = 0;
    bool claimed = false;

    // The bar's fill: progress / target within 0..1; a target of 0 is full.
    static float BarValue(int64_t cur, int64_t max);
    void Paint(ScroViewCell* cell) const;
};
