#pragma once
// What a game hands the result box: its two texts and the callback that hears
// the player's answer (0 confirmed, 1 watched the retry ad and plays again).
#include <functional>
#include <string>

using GameResultClick = std::function<void(int type)>;

struct GameResultInfo {
    std::string sucessStr;
    std::string failStr;
    GameResultClick onclick;
};
