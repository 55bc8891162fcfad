#pragma once
// Reads the escape board and finds a chain that solves it (tests).
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "events/minigames/TaoTuoGame.h"

namespace knight {

struct Cell {
    int r, c;
    bool operator==(const Cell&) const = default;
};

inline bool KnightMove(Cell a, Cell b) {
    int dr = std::abs(a.r - b.r), dc = std::abs(a.c - b.c);
    return (dr == 1 && dc == 2) || (dr == 2 && dc == 1);
}

struct Board {
    std::vector<std::vector<int>> types;  // [r][c]
    Cell start{-1, -1}, exit{-1, -1};
    std::vector<Cell> highlighted;
    bool operator==(const Board& o) const { return types == o.types; }
};

inline Board Read(TaoTuoGame& g) {
    Board b;
    b.types.assign(10, std::vector<int>(10, 0));
    for (int r = 0; r < 10; ++r)
        for (int c = 0; c < 10; ++c) {
            int t = g.bgGridCellArr[r][c]->CellType;
            b.types[r][c] = t;
            if (t == Type_start) b.start = {r, c};
            if (t == Type_end) b.exit = {r, c};
            if (t == Type_canUse) b.highlighted.push_back({r, c});
        }
    return b;
}

// A chain from the start through every highlighted cell, ending next to the
// exit (depth first; the boards are small).
inline bool Solve(const Board& b, std::vector<Cell>& path) {
    if (path.size() == b.highlighted.size() + 1) return KnightMove(path.back(), b.exit);
    for (const Cell& h : b.highlighted) {
        if (std::find(path.begin(), path.end(), h) != path.end() || !KnightMove(path.back(), h)) continue;
        path.push_back(h);
        if (Solve(b, path)) return true;
        path.pop_back();
    }
    return false;
}

}  // namespace knight
