// The market hub opens its six screens over itself.
#include <gtest/gtest.h>

#include "ShellTestEnv.h"
#include "core/ScreenRegistry.h"
#include "economy/FuPinU.h"
#include "economy/HouseListUI.h"
#include "economy/ProduceUI.h"
#include "economy/SheChiPingUI.h"
#include "economy/TiShengUI.h"
#include "people/AdpotUI.h"
#include "ui/ShopingUI.h"

// Drives the hub by its own grid buttons and checks that a press opens the matching screen while
// the hub stays shown beneath. One index ties everything together: the button's node name, the
// case in the showing lambda and the entry in ids must agree, so a new screen needs all three
// changed at once.
TEST(ShopingUITest, EachButtonOpensItsScreenOverTheHub) {
    ShellTestEnv env;
    ASSERT_TRUE(env.ToMainScreen());
    ShopingUI* shop = env.game->Shop();
    GameManager& gm = env.Root();
    auto showing = [&](int type) -> bool {
        switch (type) {
        case 0: return gm.GetScreen<HouseListUI>(ScreenId_HouseListUI)->IsShowIng();
        case 1: return gm.GetScreen<AdpotUI>(ScreenId_AdpotUI)->IsShowIng();
        case 2: return gm.GetScreen<TiShengUI>(ScreenId_TiShengUI)->IsShowIng();
        case 3: return gm.GetScreen<SheChiPingUI>(ScreenId_SheChiPingUI)->IsShowIng();
        case 4: return gm.GetScreen<ProduceUI>(ScreenId_ProduceUI)->IsShowIng();
        // Takes 5 and also anything higher, so a seventh button would be checked against this
        // screen until it has its own case.
        default: return gm.GetScreen<FuPinU>(ScreenId_FuPinU)->IsShowIng();
        }
    };
    const ScreenId ids[] = {ScreenId_HouseListUI, ScreenId_AdpotUI, ScreenId_TiShengUI,
                            ScreenId_SheChiPingUI, ScreenId_ProduceUI, ScreenId_FuPinU};
    for (int type = 0; type < ShopingUI::ShopCount; ++type) {
        SCOPED_TRACE(type);
        env.Func()->ShopingClick();
        env.T().Frames(1);
        ASSERT_TRUE(env.T().Click("saferect/shopui/grid/" + std::to_string(type)));
        EXPECT_TRUE(showing(type));
        EXPECT_TRUE(shop->IsShowIng());
        // Closed again so that it doesn't lie over the hub's grid when the next button is pressed.
        gm.GetScreen(ids[type])->Hide();
    }
    // Set by the pass for button 2 and still held after Hide.
    EXPECT_EQ(gm.GetScreen<TiShengUI>(ScreenId_TiShengUI)->targetPeo, env.Player());
    shop->ShopListClick(6);  // no such screen: nothing opens
    EXPECT_TRUE(shop->IsShowIng());
    ASSERT_TRUE(env.T().Click("saferect/shopui/backbtn"));
    EXPECT_FALSE(shop->IsShowIng());
    EXPECT_TRUE(env.Func()->IsShowIng());
}
