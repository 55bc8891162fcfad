// A few years of a new life with every box answered by its last button:
// the life events, school, work and family assets run, save and load.
#include <gtest/gtest.h>

#include <memory>

#include "core/GameDataManager.h"
#include "core/GameManager.h"
#include "core/GameManagerTestEnv.h"
#include "core/TurnBased.h"
#include "economy/ChengJiuManager.h"
#include "economy/HouseManager.h"
#include "economy/SheChiPinManager.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "events/GameEventManager.h"
#include "people/FamilyManager.h"
#include "people/PeopleInfo.h"
#include "ui/PopBoxUI.h"

TEST(StandInLife, FortyYearsRunSaveAndLoad) {
    CoreTestEnv env;
    eng::Log::SetQuiet(true);
    eng::Random::InitState(2024);
    auto gm = std::make_unique<GameManager>();
    GameDataManager* gdm = GameManager::GameDataManager();
    gdm->NewGame();
    gdm->ConfirmNewLife();
    gm->YearBeginEvent();
    ASSERT_NE(gdm->FamilyM()->SelfInfo, nullptr);
    PopBoxUI* box = gm->PopBoxUI();
    eng::LogCapture log;
    int boxes = 0;

    for (int year = 0; year < 40; ++year) {
        gm->ReadyNextYear();
        for (int frame = 0; frame < 5000 && GameManager::TurnBased()->IsBegin(); ++frame) {
            GameManager::TurnBased()->Update();
            int guard = 0;
            while (box->IsShowIng() && guard++ < 20) {
                ++boxes;
                // The last button as a rule; when it leaves the box as it was
                // (a list to look at, an ad), the first one.
                int last = 0;
                for (int b = 0; b < PopBoxInfo::btnSize; ++b)
                    if (box->funcBtn[static_cast<size_t>(b)].active) last = b;
                std::string before = box->destext;
                box->BtnClickEvent(last);
                if (box->IsShowIng() && box->destext == before) box->BtnClickEvent(0);
            }
        }
        ASSERT_FALSE(GameManager::TurnBased()->IsBegin()) << "year " << year << " did not finish";
    }
    // The first birthday, the school-age notice and the year-end accounts at least.
    EXPECT_GE(boxes, 3);
    EXPECT_TRUE(log.Contains("add gameevent:event_zhousui_self"));
    EXPECT_EQ(gdm->HouseM()->selllist.size(), 15u);
    ASSERT_TRUE(gdm->SaveAllData());
    std::string text = gdm->BuildFileText();
    EXPECT_NE(text.find("<workmanager sd=\""), std::string::npos);
    EXPECT_NE(text.find("<housemanager housekey=\""), std::string::npos);
    EXPECT_NE(text.find("<shichipininfo>\n<fupinglist>"), std::string::npos);

    auto gm2 = std::unique_ptr<GameManager>();
    gm.reset();
    gm2 = std::make_unique<GameManager>();
    GameDataManager* g2 = GameManager::GameDataManager();
    EXPECT_EQ(g2->OpenFile(), 0);
    EXPECT_EQ(g2->BuildFileText(), text);
    gm2.reset();
    eng::Log::SetQuiet(false);
}
