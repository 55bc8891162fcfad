// The pictures drawn by scripts/draw_pictures.py are where the game looks for
// them, at the sizes the screens and games count on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/Pictures.h"

namespace {

// Checks each picture for presence and exact size. The expectations do not stop the test, so one
// run reports every missing or wrongly sized file by its path.
TEST(GamePictures, EveryDrawnPathLoadsAtItsSize) {
    struct Group {
        std::string dir;
        std::vector<std::string> names;
        eng::Vec2 size;
    };
    // A group has a single size, so a folder with mixed sizes appears more than once, as cargame/
    // does for its 120 x 200 cars and 120 x 120 obstacle. Folder and name are joined as they are,
    // so dir must end in a slash.
    const Group groups[] = {
        {"headicon/", {"yinger_girl", "yinger_boy", "ertong_girl", "ertong_boy", "shaonian_girl", "shaonian_boy",
                       "zhongnian_girl", "zhongnian_boy", "laoren_girl", "laoren_boy"}, {200, 200}},
        {"xiangqin/", {"gongyuan", "dianshi", "jiuba", "tavilohunjie"}, {240, 240}},
        {"skill/", {"xiangqi", "guojixiangqi", "weiqi", "wuziqi", "pingpangqiu", "zuqiu", "lanqiu", "yumaoqiu",
                    "paobu", "wushu", "changge", "tiaowu", "xueren", "qianshui", "shibing"}, {160, 160}},
        {"xingzuo/", {"baiyangzuo", "jinniuzuo", "shuangzizuo", "juxiezuo", "shizizuo", "chunvzuo", "tianpingzuo",
                      "tianxiezuo", "sheshouzuo", "mojiezuo", "shuipingzuo", "shuangyuzuo"}, {120, 120}},
        {"cargame/", {"car_left", "car_right"}, {120, 200}},
        {"cargame/", {"zhangaiwu"}, {120, 120}},
        {"hanzigame/", {"cell", "sign_correct", "sign_error"}, {125, 125}},
        {"taotuogame/", {"cell", "start", "end", "sign"}, {100, 100}},
        {"ui/", {"logo"}, {320, 320}},
        {"ui/", {"tili"}, {96, 96}},
    };
    int count = 0;
    for (const Group& g : groups)
        for (const std::string& n : g.names) {
            EXPECT_TRUE(eng::Pictures::Has(g.dir + n)) << g.dir + n;
            EXPECT_EQ(eng::Pictures::Size(g.dir + n), g.size) << g.dir + n;
            ++count;
        }
    // Counts table entries, whether or not they loaded: 10 + 4 + 15 + 12 + 2 + 1 + 3 + 4 + 1 + 1 =
    // 53. Adding or dropping a name means changing this number too.
    EXPECT_EQ(count, 53);
}

}  // namespace
