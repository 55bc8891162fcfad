#pragma once
// A planned obstacle: its place inside the scrolling road.
struct PosInfo {
    int x = 0;
    int y = 0;
    bool isdel = false;
    PosInfo() = default;
    PosInfo(int _x, int _y) : x(_x), y(_y) {}
};
