/*
 * Supplies the figures from which a candidate is made, one row per venue in enum order. Weights
 * works on a copy, so the bonus never reaches the shared table.
 */
#include "people/XiangQinOuYuTemp.h"

namespace {
const std::array<XiangQinOuYuTemp, 4>& Rows() {
    static const std::array<XiangQinOuYuTemp, 4> rows = {{
        {{10, 10, 20, 40, 50, 10, 5, 2}, 30, 50, 100, 25},   // park
        {{5, 10, 20, 30, 30, 20, 10, 5}, 40, 100, 180, 28},  // TV dating show
        {{5, 10, 20, 50, 40, 10, 4, 1}, 20, 80, 130, 35},    // bar
        {{1, 1, 5, 10, 30, 40, 30, 25}, 60, 110, 150, 27},   // marriage agency
    }};
    return rows;
}
}  // namespace

const XiangQinOuYuTemp& XiangQinOuYuTemp::Get(XiangQinType type) {
    const int t = static_cast<int>(type);
    return Rows()[t >= gongyuan && t < tavilohunjia ? static_cast<size_t>(t) : static_cast<size_t>(tavilohunjia)];
}

std::vector<int> XiangQinOuYuTemp::Weights(XiangQinType type, int targetXueLi) {
    const XiangQinOuYuTemp& row = Get(type);
    std::vector<int> w(row.weights.begin(), row.weights.end());
    // For the TV show and level 2 the weight goes from 20 to 60; the other levels keep theirs but
    // become less likely in proportion.
    if (targetXueLi >= 0 && targetXueLi < static_cast<int>(w.size())) w[static_cast<size_t>(targetXueLi)] += row.bonus;
    return w;
}
