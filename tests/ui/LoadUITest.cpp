// The loading screen: the saved game goes straight to the main screen, a
// missing or changed one to the birth screen; the ads are asked to load.
#include <gtest/gtest.h>

#include <fstream>

#include "ShellTestEnv.h"
#include "core/CommonData.h"
#include "economy/ChengJiuManager.h"

TEST(LoadUITest, ASavedGameContinuesOnTheMainScreen) {
    std::string folder;
    int savedDay = 0;
    {
        ShellTestEnv env;
        ASSERT_TRUE(env.ToMainScreen());
        ASSERT_TRUE(env.RunYear());
        ASSERT_TRUE(env.Root().SaveGame());
        savedDay = env.Data()->Day;
        // Keep the files for the next start.
        folder = env.Folder() + "-kept";
        std::filesystem::remove_all(folder);
        std::filesystem::copy(env.Folder(), folder, std::filesystem::copy_options::recursive);
    }
    ShellTestEnv env;
    for (auto& e : std::filesystem::directory_iterator(folder))
        std::filesystem::copy(e.path(), env.Folder() + "/" + e.path().filename().string(),
                              std::filesystem::copy_options::overwrite_existing);
    EXPECT_EQ(env.T().GetText("saferect/loadui/versointext"), CommonData::GetGameVersion());
    ASSERT_TRUE(env.WaitForStart());
    env.Data()->chengjiuM->TodayDate = 0;
    ASSERT_TRUE(env.T().Click("saferect/loadui/startgamebtn"));
    EXPECT_FALSE(env.Birth()->IsShowIng());
    EXPECT_TRUE(env.Func()->IsShowIng());
    EXPECT_FALSE(env.Load()->IsShowIng());
    EXPECT_EQ(env.Data()->Day, savedDay);
    EXPECT_NE(env.Data()->chengjiuM->TodayDate, 0);  // the daily tasks follow today's date
    std::filesystem::remove_all(folder);
}

TEST(LoadUITest, AChangedGameFileStartsANewLife) {
    ShellTestEnv env;
    {
        std::ofstream bad(GameDataManager::GetFilePath());
        bad << "<tavilo>not a game</tavilo>";
    }
    ASSERT_TRUE(env.WaitForStart());
    ASSERT_TRUE(env.T().Click("saferect/loadui/startgamebtn"));
    EXPECT_TRUE(env.Birth()->IsShowIng());
    EXPECT_TRUE(env.Load()->IsShowIng());  // under the birth screen until the confirm
    EXPECT_EQ(CommonData::GetTimeInfo(env.Data()->Day).year, 2022);
}

TEST(LoadUITest, TheAdsAreAskedToLoadOnTheDateAndAtTheEnd) {
    ShellTestEnv env({"unit-a"});
    // Loads fail here, so the unit has no video and each request loads again.
    eng::ads::RewardVideoSdk::Faults faults;
    faults.loadError = true;
    eng::ads::RewardVideoSdk::SetFaults(faults);
    const int before = eng::ads::RewardVideoSdk::LoadRequests();
    ASSERT_TRUE(env.FramesUntil([&] { return env.Load()->loadsate == LoadState_ing; }));
    EXPECT_EQ(eng::ads::RewardVideoSdk::LoadRequests(), before + 1);
    ASSERT_TRUE(env.FramesUntil([&] { return env.Load()->IsStartShown(); }));
    EXPECT_EQ(eng::ads::RewardVideoSdk::LoadRequests(), before + 2);
    EXPECT_EQ(env.Load()->ProcessStr(), "100%");
    eng::ads::RewardVideoSdk::SetFaults({});
}
