#pragma once
// What the player can do with a friend or lover on the friends screen, and the
// row of each action: its caption and its stamina cost.
#include <string>

// Scoped: the relatives screen's actions share some of these names.
enum class PlayType : int {
    guangjie = 0,     // go shopping
    diaoyu = 1,       // go fishing
    chifan = 2,       // dinner
    kandianying = 3,  // a film
    changge = 4,      // karaoke
    biaobai = 5,      // confess
    qiuhun = 6,       // propose
    fenshou = 7,      // break up
    buzailianxi = 8,  // end contact
    cancel = 9,
    count = 10,
};

struct PlayInfo {
    std::string name;
    int tili = 0;
    PlayInfo() = default;
    PlayInfo(std::string _name, int _tili) : name(std::move(_name)), tili(_tili) {}
};
