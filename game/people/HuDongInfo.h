#pragma once
// What the player can do with a relative picked on the relatives screen, and
// the row of each action: its caption and its stamina cost.
#include <string>

// Scoped: the friends screen's actions share some of these names.
enum class HuDongType : int {
    peiban = 0,        // keep company
    yiqiwanshua = 1,   // play together
    yaoqian = 2,       // ask for pocket money
    geiqian = 3,       // give pocket money
    gotoschool = 4,
    ducuxuexi = 5,     // urge to study
    cuihun = 6,        // urge to marry (in no menu)
    qinmi = 7,         // intimacy (spouse)
    lihun = 8,         // divorce (spouse)
    chaojia = 9,       // quarrel (spouse)
    work = 10,         // look at the job
    baomu_guyong = 11, // hire a nanny
    baomu_kaichu = 12, // dismiss the nanny
    xiangqin = 13,     // blind date
    cancel = 14,
    count = 15,
};

struct HuDongInfo {
    std::string name;
    int tili = 0;
    HuDongInfo() = default;
    HuDongInfo(std::string _name, int _tili) : name(std::move(_name)), tili(_tili) {}
};
