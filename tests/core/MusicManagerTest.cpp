/*
 * Checks which sounds play, on which source, and how the two sound switches are stored. The
 * fixture gives each test an empty data folder, rereads the preferences from it and zeroes the
 * play counts, so a test sees only its own sounds. Music and clicks have separate switches, kept
 * under bgmset and btnset. Most checks compare play counts, which tell a sound that kept playing
 * from one that was started again.
 */
#include "core/MusicManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/Audio.h"
#include "engine/Files.h"
#include "engine/Prefs.h"
#include "support/ScratchFolder.h"

namespace {

namespace fs = std::filesystem;

// A fresh data folder (so no stored preferences) and fresh play counts.
class MusicManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = std::make_unique<testsupport::ScratchFolder>("coretab_music");
        eng::Files::SetDataFolder(dir_->Path());
        // Has to follow SetDataFolder, or the preferences of the previous folder would be read
        // again.
        eng::Prefs::Reload();
        eng::Audio::ResetCounts();
    }
    void TearDown() override {
        eng::Audio::ResetCounts();
        dir_.reset();
    }
    // The sum of the four click clips; the music is not part of it.
    static int Clicks() {
        return eng::Audio::PlayCount("sound/Button-Low") + eng::Audio::PlayCount("sound/Button-High") +
               eng::Audio::PlayCount("sound/Button") + eng::Audio::PlayCount("sound/Close");
    }
    std::unique_ptr<testsupport::ScratchFolder> dir_;
};

TEST_F(MusicManagerTest, FirstStartPlaysMusicAndClicks) {
    MusicManager m;
    EXPECT_EQ(MusicManager::Instance, &m);
    EXPECT_TRUE(m.bgmSourcel.Loop());
    EXPECT_EQ(eng::Audio::PlayCount("sound/bgm_1"), 0);  // nothing plays at creation
    // With nothing stored yet, both switches count as on.
    EXPECT_TRUE(MusicManager::GetBgmState());
    EXPECT_TRUE(MusicManager::GetBtnState());
    m.PlayMusic(SoundType_bgm);
    EXPECT_EQ(eng::Audio::PlayCount("sound/bgm_1"), 1);
    EXPECT_TRUE(m.bgmSourcel.IsPlaying());
    m.PlayMusic(SoundType_btn);
    EXPECT_EQ(eng::Audio::PlayCount("sound/Button"), 1);
}

TEST_F(MusicManagerTest, ClipsGoToTheirSources) {
    MusicManager m;
    m.PlayMusic(SoundType_cell);
    EXPECT_EQ(m.cellSource.Clip(), "sound/Button-Low");
    m.PlayMusic(SoundType_btn_func);
    EXPECT_EQ(m.btnSource.Clip(), "sound/Button-High");
    m.PlayMusic(SoundType_back);
    EXPECT_EQ(m.btnSource.Clip(), "sound/Close");
    EXPECT_EQ(m.cellSource.Clip(), "sound/Button-Low");  // plays alongside
    m.PlayMusic(SoundType_btn);
    m.PlayMusic(SoundType_btn);  // restarts the button source
    EXPECT_EQ(eng::Audio::PlayCount("sound/Button"), 2);
    // One each for cell, function and back, plus two for the plain button. Values that name no
    // sound must leave this sum unchanged.
    EXPECT_EQ(Clicks(), 5);
    m.PlayMusic(static_cast<SoundType>(5));
    m.PlayMusic(static_cast<SoundType>(-1));
    EXPECT_EQ(Clicks(), 5);
    EXPECT_EQ(eng::Audio::PlayCount("sound/bgm_1"), 0);
}

TEST_F(MusicManagerTest, ButtonSwitchOffSilencesClicksOnly) {
    MusicManager m;
    MusicManager::SetBtnState(false);
    // The fallback of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(eng::Prefs::GetInt("btnset", -1), 0);
    for (SoundType t : {SoundType_cell, SoundType_btn_func, SoundType_btn, SoundType_back}) m.PlayMusic(t);
    EXPECT_EQ(Clicks(), 0);
    m.PlayMusic(SoundType_bgm);
    EXPECT_EQ(eng::Audio::PlayCount("sound/bgm_1"), 1);
    MusicManager::SetBtnState(true);
    m.PlayMusic(SoundType_btn);
    EXPECT_EQ(Clicks(), 1);
}

// Four requests, but a single start: music that is already playing is left alone, so it does not
// jump back to its beginning.
TEST_F(MusicManagerTest, MusicOnWhilePlayingDoesNotRestart) {
    MusicManager m;
    m.SetBgmState(true);
    m.SetBgmState(true);
    m.UpdateBgmInfo();
    m.PlayMusic(SoundType_bgm);
    EXPECT_EQ(eng::Audio::PlayCount("sound/bgm_1"), 1);
    EXPECT_EQ(eng::Prefs::GetInt("bgmset", -1), 1);
}

TEST_F(MusicManagerTest, MusicOffStopsAndIsRemembered) {
    MusicManager m;
    m.SetBgmState(true);
    m.SetBgmState(false);
    EXPECT_FALSE(m.bgmSourcel.IsPlaying());
    EXPECT_EQ(eng::Prefs::GetInt("bgmset", -1), 0);
    // With the switch off, neither a direct request nor an update may start the music, so the
    // count stays at 1.
    m.PlayMusic(SoundType_bgm);
    m.UpdateBgmInfo();
    EXPECT_EQ(eng::Audio::PlayCount("sound/bgm_1"), 1);
    EXPECT_FALSE(m.bgmSourcel.IsPlaying());
    // A stored value other than 0 counts as on.
    eng::Prefs::SetInt("bgmset", 7);
    EXPECT_TRUE(MusicManager::GetBgmState());
    // The preference was written directly, which starts nothing by itself. UpdateBgmInfo reads it
    // and begins the second play.
    m.UpdateBgmInfo();
    EXPECT_TRUE(m.bgmSourcel.IsPlaying());
    EXPECT_EQ(eng::Audio::PlayCount("sound/bgm_1"), 2);
}

TEST_F(MusicManagerTest, KeysAndInstance) {
    EXPECT_EQ(MusicManager::GetBgmKey(), "bgmset");
    EXPECT_EQ(MusicManager::GetBtnKey(), "btnset");
    {
        MusicManager m;
        EXPECT_EQ(MusicManager::Instance, &m);
    }
    EXPECT_EQ(MusicManager::Instance, nullptr);
}

} // namespace
