// The toast stays over the message box and every screen, whichever of them
// came to the front after it.
#include <gtest/gtest.h>

#include <string>

#include "ShellTestEnv.h"
#include "core/LgManager.h"
#include "core/ScreenRegistry.h"
#include "ui/LogUI.h"
#include "ui/PopBoxUI.h"

namespace {

bool ToastOnTop(ShellTestEnv& env) {
    eng::Node* saferect = env.T().Find("saferect");
    eng::Node* toast = env.Toast()->Root();
    for (size_t i = saferect->ChildCount(); i-- > 0;) {
        eng::Node* n = saferect->Child(i);
        if (n == toast) return true;
        if (n->ActiveSelf()) return false;  // an open screen or box over the toast
    }
    return false;
}

}  // namespace

TEST(ToastOrderTest, AToastShownBeforeABoxOrAScreenStaysOnTop) {
    ShellTestEnv env;
    eng::TestDriver& t = env.T();
    ASSERT_TRUE(env.ToMainScreen());
    env.Toast()->Show("存款不足", LogType_error);
    PopBoxInfo info;
    info.des = "体力不足，看一段视频补满体力？";
    info.btnTitle[0] = LgManager::GetLgById(27);
    info.btnTitle[1] = LgManager::GetLgById(28);
    env.Box()->Show(info);
    t.Frames(1);
    EXPECT_TRUE(env.Box()->IsShowIng());
    EXPECT_TRUE(ToastOnTop(env));
    t.Screenshot("toast_over_box");
    // A screen that comes to the front after the toast goes under it too.
    ASSERT_TRUE(t.Click("saferect/popbox/plane/btnlist/1"));
    env.Toast()->Show("存款不足", LogType_error);
    env.Root().IsShowFlyUI(true);
    env.Root().GetScreen(ScreenId_SetUI)->Show();
    t.Frames(1);
    EXPECT_TRUE(ToastOnTop(env));
    t.Seconds(1.6);
    EXPECT_FALSE(env.Toast()->Root()->ActiveSelf());
}
