#pragma once
// Education levels; DataEnum::GetXueLiType gives their names.

enum XueLiType : int {
    XueLi_null = 0,       // 无
    XueLi_youeryuan = 1,  // 幼儿园
    XueLi_xiaoxue = 2,    // 小学
    XueLi_chuzhong = 3,   // 初中
    XueLi_gaozhong = 4,   // 高中
    XueLi_benke = 5,      // 本科
    XueLi_shuoshi = 6,    // 硕士
    XueLi_boshi = 7,      // 博士
    XueLiType_count = 8,
};
