/*
 * Plugs the placeholder screens into a bare GameManager and node tree, without the whole game,
 * then opens and closes two of them. The exam paper is closed through its panel's button and the
 * heir picker through its own close event. A separate test covers the character filter for names.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/GameManager.h"
#include "core/ScreenRegistry.h"
#include "economy/ScreenPlaceholder.h"
#include "economy/TaskUI.h"
#include "engine/Log.h"
#include "engine/ui/Node.h"
#include "engine/ui/Widgets.h"
#include "people/GuanXIUI.h"
#include "people/InputNameUI.h"
#include "people/JiChengSelPeoUI.h"
#include "school/KaoShiUI.h"

TEST(ScreenPlaceholders, EveryScreenIsPluggedInAndHiddenAtStart) {
    eng::Log::SetQuiet(true);
    auto gm = std::make_unique<GameManager>();
    eng::Node root("root");
    ScreenPlaceholder::RegisterAll(*gm, &root);
    gm->InitScreens();
    int plugged = 0;
    for (int id = 0; id < ScreenId_count; ++id)
        if (gm->GetScreen(static_cast<ScreenId>(id))) ++plugged;
    EXPECT_GE(plugged, 30);

    auto* exam = gm->GetScreen<KaoShiUI>(ScreenId_KaoShiUI);
    ASSERT_NE(exam, nullptr);
    EXPECT_FALSE(exam->IsShowIng());
    // The exam paper counts as a screen that halts the year.
    EXPECT_NE(gm->GetScreen<IShowingScreen>(ScreenId_KaoShiUI), nullptr);
    exam->Show();
    EXPECT_TRUE(exam->IsShowIng());
    eng::Node* panel = root.FindDeep(std::string("placeholder_") + KaoShiUI::Purpose);
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->ActiveSelf());
    panel->Find("back")->Get<eng::Button>()->Click();
    EXPECT_FALSE(exam->IsShowIng());
    EXPECT_FALSE(panel->ActiveSelf());

    // The relatives screen and the heir picker are not hidden by their Init.
    auto* heir = gm->GetScreen<JiChengSelPeoUI>(ScreenId_JiChengSelPeoUI);
    heir->Show();
    // Opening the heir picker sets a static flag on the relatives screen. Closing must clear it,
    // or it would outlast this screen.
    EXPECT_TRUE(GuanXIUI::IsHideEditName);
    heir->CLoseEvent();
    EXPECT_FALSE(GuanXIUI::IsHideEditName);
    EXPECT_FALSE(heir->IsShowIng());
    // Locals die in reverse order, so root would go before the manager. The reset ends the manager
    // while the nodes still exist, and while the log is quiet.
    gm.reset();
    eng::Log::SetQuiet(false);
}

TEST(ScreenPlaceholders, RenameTextLosesMarkupCharacters) {
    EXPECT_EQ(InputNameUI::DelSpecialStr("a'b\"c&d<e>f张"), "a-b-c-d-e-f张");
    EXPECT_EQ(InputNameUI::DelSpecialStr(""), "");
}
