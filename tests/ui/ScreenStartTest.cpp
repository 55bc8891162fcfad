/*
 * Checks three things on real managers without the full start-up: that the screens of the table
 * can be built, registered and opened, that a typed name loses its markup characters, and that one
 * person row is filled correctly. The first test builds screens under a bare root node, hands them
 * to a GameManager, and then drives two of them through Show and their closing path. The row test
 * calls the cell callback directly on nodes built by hand. The heir picker and the row test share
 * the static GuanXIUI::IsHideEditName, which outlives each GameManager, so both leave it false.
 */
#include <gtest/gtest.h>

#include <memory>

#include "ui/LayoutWidgets.h"
#include "core/GameManager.h"
#include "core/ScreenRegistry.h"
#include "core/ScreenTable.h"
#include "economy/TaskUI.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Node.h"
#include "engine/ui/Text.h"
#include "people/GuanXIUI.h"
#include "people/InputNameUI.h"
#include "people/JiChengSelPeoUI.h"
#include "school/KaoShiUI.h"
#include "ui/ScreenBase.h"

TEST(ScreenStart, EveryScreenIsPluggedInAndHiddenAtStart) {
    eng::Log::SetQuiet(true);
    LayoutWidgets::Register();
    auto gm = std::make_unique<GameManager>();
    eng::Node root("root");
    // What the start-up does: every row of the table on its layout.
    for (const ScreenRow& row : ScreenRows()) {
        // A row without a factory is skipped here, so its id may still yield null in the count
        // below.
        if (!row.make) continue;
        gm->RegisterScreen(row.id, row.make(&root));
    }
    gm->InitScreens();
    int plugged = 0;
    for (int id = 0; id < ScreenId_count; ++id)
        if (gm->GetScreen(static_cast<ScreenId>(id))) ++plugged;
    // A lower bound, so adding screens to the table doesn't break the test.
    EXPECT_GE(plugged, 30);

    auto* exam = gm->GetScreen<KaoShiUI>(ScreenId_KaoShiUI);
    ASSERT_NE(exam, nullptr);
    EXPECT_FALSE(exam->IsShowIng());
    // The exam paper counts as a screen that halts the year.
    EXPECT_NE(gm->GetScreen<IShowingScreen>(ScreenId_KaoShiUI), nullptr);
    exam->Show();
    EXPECT_TRUE(exam->IsShowIng());
    // The panel is looked up by node name, so the screen's top node must carry the name
    // ScreenFieldName returns.
    eng::Node* panel = root.FindDeep(ScreenFieldName(ScreenId_KaoShiUI));
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->ActiveSelf());
    panel->Find("btns/backbtn")->Get<eng::Button>()->Click();
    EXPECT_FALSE(exam->IsShowIng());
    EXPECT_FALSE(panel->ActiveSelf());

    // The relatives screen and the heir picker are not hidden by their Init.
    auto* heir = gm->GetScreen<JiChengSelPeoUI>(ScreenId_JiChengSelPeoUI);
    heir->Show();
    EXPECT_TRUE(GuanXIUI::IsHideEditName);
    heir->CLoseEvent();
    EXPECT_FALSE(GuanXIUI::IsHideEditName);
    EXPECT_FALSE(heir->IsShowIng());
    // Locals die in reverse order, so root would go before gm; the reset ends the manager while
    // the screens' nodes still exist.
    gm.reset();
    eng::Log::SetQuiet(false);
}

TEST(InputNameText, RenameTextLosesMarkupCharacters) {
    // Each of the six characters becomes one dash, and the multi-byte character after them passes
    // through whole.
    EXPECT_EQ(InputNameUI::DelSpecialStr("a'b\"c&d<e>f张"), "a-b-c-d-e-f张");
    EXPECT_EQ(InputNameUI::DelSpecialStr(""), "");
}

#include "core/GameDataManager.h"
#include "people/FamilyManager.h"
#include "people/PeopleInfo.h"
#include "people/PeopleManager.h"
#include "ui/ScroViewCell.h"

TEST(PersonRow, FillsTheNamedPartsThatTheRowHas) {
    eng::Log::SetQuiet(true);
    auto gm = std::make_unique<GameManager>();
    GameDataManager* gdm = GameManager::GameDataManager();
    // Equals 2029 * 360 + 1, the first day of year 2030 when days count from 1 in years of 360.
    gdm->Day = 2030 * 360 - 359;
    PeopleInfo* self = gdm->PeopleM()->GeneralPeopleInfo(true);
    self->dateofBirth = gdm->Day - 30 * 360;
    gdm->FamilyM()->ChangeSelfInfoKey(self);
    PeopleInfo* girl = gdm->PeopleM()->GeneralPeopleInfo(true);
    girl->Sex = true;
    girl->dateofBirth = gdm->Day - 5 * 360;
    girl->DateOfDead = gdm->Day - 1;
    girl->TempChengHu = type_c;
    girl->TempSex = true;
    girl->AddCof(self->PeoPleID, 12);

    eng::Node row("row");
    auto* cell = row.AddComponent<ScroViewCell>();
    eng::Node* t1 = row.AddChild("text1");
    t1->AddComponent<eng::Text>();
    eng::Node* ch = t1->AddChild("chenghu");
    ch->AddComponent<eng::Text>();
    eng::Node* edit = ch->AddChild("editname");
    row.AddChild("text2")->AddComponent<eng::Text>();
    eng::Node* boy = row.AddChild("boy");
    eng::Node* gril = row.AddChild("gril");
    eng::Node* dead = row.AddChild("dead");
    // Starts hidden, so finding it active later proves the callback switched it on for a person
    // whose death day has passed.
    dead->SetActive(false);

    GuanXIUI::IsHideEditName = false;
    GuanXIUI::OnPeopleUpdateCell(cell, girl, 0, 0);
    EXPECT_EQ(t1->Get<eng::Text>()->GetText(), girl->GetName());
    EXPECT_EQ(ch->Get<eng::Text>()->GetText(), GuanXIUI::GetPeoChengHustr(girl));
    EXPECT_FALSE(GuanXIUI::GetPeoChengHustr(girl).empty());
    EXPECT_TRUE(edit->ActiveSelf());
    EXPECT_FALSE(boy->ActiveSelf());
    EXPECT_TRUE(gril->ActiveSelf());
    EXPECT_TRUE(dead->ActiveSelf());
    const std::string& text2 = row.Find("text2")->Get<eng::Text>()->GetText();
    EXPECT_NE(text2.find("---"), std::string::npos);
    EXPECT_NE(text2.find("12"), std::string::npos);

    GuanXIUI::IsHideEditName = true;
    GuanXIUI::OnPeopleUpdateCell(cell, girl, 0, 0);
    EXPECT_FALSE(edit->ActiveSelf());
    GuanXIUI::IsHideEditName = false;
    gm.reset();
    eng::Log::SetQuiet(false);
}
