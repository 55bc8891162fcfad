#pragma once
// Birthplaces (provinces and cities); DataEnum::PlaceName gives their names.

enum PlaceType : int {
    PlaceType_0 = 0,    // 河北
    PlaceType_1 = 1,    // 山西
    PlaceType_2 = 2,    // 辽宁
    PlaceType_3 = 3,    // 吉林
    PlaceType_4 = 4,    // 黑龙江
    PlaceType_5 = 5,    // 江苏
    PlaceType_6 = 6,    // 浙江
    PlaceType_7 = 7,    // 安徽
    PlaceType_8 = 8,    // 福建
    PlaceType_9 = 9,    // 江西
    PlaceType_10 = 10,  // 山东
    PlaceType_11 = 11,  // 河南
    PlaceType_12 = 12,  // 湖北
    PlaceType_13 = 13,  // 湖南
    PlaceType_14 = 14,  // 广东
    PlaceType_15 = 15,  // 海南
    PlaceType_16 = 16,  // 四川
    PlaceType_17 = 17,  // 贵州
    PlaceType_18 = 18,  // 云南
    PlaceType_19 = 19,  // 陕西
    PlaceType_20 = 20,  // 甘肃
    PlaceType_21 = 21,  // 青海
    PlaceType_22 = 22,  // 台湾
    PlaceType_23 = 23,  // 北京
    PlaceType_24 = 24,  // 天津
    PlaceType_25 = 25,  // 上海
    PlaceType_26 = 26,  // 重庆
    PlaceType_count = 27,
};
