#pragma once
// Kinship relation of a person to a reference person (usually the player),
// and the groups of relatives shown on the relatives screen's tabs.

enum ChengHuType2 : int {
    type_null = 0,   // no relation
    type_bb = 1,     // father's father
    type_bm = 2,     // father's mother
    type_mb = 3,     // mother's father
    type_mm = 4,     // mother's mother
    type_bx = 5,     // father's brother
    type_bxq = 6,    // wife of father's brother
    type_bj = 7,     // father's sister
    type_bjz = 8,    // husband of father's sister
    type_b = 9,      // father
    type_m = 10,     // mother
    type_mx = 11,    // mother's brother
    type_mxq = 12,   // wife of mother's brother
    type_mj = 13,    // mother's sister
    type_mjz = 14,   // husband of mother's sister
    type_bjc = 15,   // child of father's sister
    type_bxc = 16,   // child of father's brother
    type_x = 17,     // brother
    type_xq = 18,    // wife of a brother
    type_j = 19,     // sister
    type_jz = 20,    // husband of a sister
    type_mxc = 21,   // child of mother's brother
    type_mjc = 22,   // child of mother's sister
    type_xc = 23,    // child of a brother
    type_c = 24,     // child
    type_cz = 25,    // daughter's husband
    type_cq = 26,    // son's wife
    type_jc = 27,    // child of a sister
    type_ec = 28,    // son's child
    type_nc = 29,    // daughter's child
    type_q = 30,     // wife
    type_z = 31,     // husband
    type_bf = 32,    // boyfriend
    type_gf = 33,    // girlfriend
    type_self = 34,  // the reference person
    type_friend = 35,
    type_count = 36,
};

enum FunGuanXI : int {
    FunGuanXI_home = 0,         // parents, spouse, the player, children and their spouses
    FunGuanXI_zubei = 1,        // grandparents
    FunGuanXI_fubei = 2,        // parents' siblings and their spouses
    FunGuanXI_tongbei = 3,      // siblings, their spouses, cousins
    FunGuanXI_sunbei = 4,       // grandchildren
    FunGuanXI_zhishengbei = 5,  // nephews and nieces
    FunGuanXI_count = 6,
    FunGuanXI_other = 7,        // lovers and friends (relation cache only)
};
