/*
 * Paints a goal's texts, buttons and progress bar from one cur/max pair, so the claim state and
 * the bar's fill agree on when a goal is finished.
 */
#include "economy/GoalRow.h"

#include <algorithm>

#include "core/LgManager.h"
#include "engine/Format.h"
#include "engine/ui/Slider.h"
#include "ui/ScroViewCell.h"

// Divides in double, then clamps: 30 of 40 gives 0.75, 50 of 40 gives 1, and a negative progress
// gives 0.
float GoalRow::BarValue(int64_t cur, int64_t max) {
    if (max <= 0) return 1.0f;
    return std::clamp(static_cast<float>(static_cast<double>(cur) / static_cast<double>(max)), 0.0f, 1.0f);
}

void GoalRow::Paint(ScroViewCell* cell) const {
    if (!cell) return;
    bool finished = cur >= max;
    cell->Part("lingqu")->SetActive(finished && !claimed);
    cell->Part("haslingqu")->SetActive(finished && claimed);
    cell->SetPartText("name", name);
    cell->SetPartText("des", des);
    cell->SetPartText("reward", LgManager::GetKeyValue(129, reward));
    cell->SetPartText("processbar/barvalue", eng::Format("{0}/{1}", static_cast<long long>(cur), static_cast<long long>(max)));
    // A progress bar, not a control.
    auto* bar = cell->Part<eng::Slider>("processbar");
    bar->interactable = false;
    bar->SetValue(BarValue(cur, max), false);
}
