#pragma once
// The twelve constellations and the first and last date of one of them.

enum XingZuo : int {
    XingZuo_shuiping = 0,    // 水瓶座
    XingZuo_shuangyu = 1,    // 双鱼座
    XingZuo_baiyang = 2,     // 白羊座
    XingZuo_jinniu = 3,      // 金牛座
    XingZuo_shuangzi = 4,    // 双子座
    XingZuo_juxie = 5,       // 巨蟹座
    XingZuo_shizi = 6,       // 狮子座
    XingZuo_chunv = 7,       // 处女座
    XingZuo_tiancheng = 8,   // 天秤座
    XingZuo_tianxie = 9,     // 天蝎座
    XingZuo_sheshou = 10,    // 射手座
    XingZuo_mojie = 11,      // 摩羯座
};

struct XingZuoTime {
    int month0 = 0;
    int day0 = 0;
    int month1 = 0;
    int day1 = 0;
    XingZuoTime() = default;
    XingZuoTime(int m0, int d0, int m1, int d1) : month0(m0), day0(d0), month1(m1), day1(d1) {}
};
