/*
 * Plays clips by name through AudioSource objects and checks what IsPlaying and the per-clip play
 * counts report, with the device closed, open, and with a clip that doesn't exist. The device and
 * the counts are static and shared by all the tests. Each test that reads counts therefore resets
 * them first, and a test that opens the device closes it again, since the silent test requires it
 * to be closed.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/Audio.h"
#include "engine/Log.h"
#include "engine/Resources.h"

using namespace eng;

TEST(Audio, TheFiveGameClipsExist) {
    for (const char* clip : {"sound/bgm_1", "sound/Button-Low", "sound/Button-High", "sound/Button", "sound/Close"}) {
        // An empty path means that no file was found for the clip name.
        std::string f = Audio::ClipFile(clip);
        EXPECT_FALSE(f.empty()) << clip;
        EXPECT_NE(f.find("/assets/sounds/"), std::string::npos) << f;
    }
}

TEST(Audio, SilentWithoutADeviceButCounted) {
    ASSERT_FALSE(Audio::IsOpen());
    Audio::ResetCounts();
    AudioSource btn(1), bgm(2);
    bgm.SetLoop(true);
    btn.SetClip("sound/Button");
    bgm.SetClip("sound/bgm_1");
    btn.Play();
    btn.Play();
    bgm.Play();
    // Counts go up per Play call and clip name, whether or not anything is heard, so two plays
    // from one source count as 2.
    EXPECT_EQ(Audio::PlayCount("sound/Button"), 2);
    EXPECT_EQ(Audio::PlayCount("sound/bgm_1"), 1);
    EXPECT_EQ(Audio::PlayCount("sound/Close"), 0);
    EXPECT_FALSE(btn.IsPlaying());  // a one-shot ends at once without a device
    EXPECT_TRUE(bgm.IsPlaying());   // a loop plays until stopped
    bgm.Stop();
    EXPECT_FALSE(bgm.IsPlaying());
    Audio::ResetCounts();
    EXPECT_EQ(Audio::PlayCount("sound/Button"), 0);
}

TEST(Audio, PlaysOnTheDummyDevice) {
    // ctest sets SDL_AUDIODRIVER=dummy; a machine without any device stays silent.
    if (!Audio::Open()) GTEST_SKIP() << "no audio device";
    EXPECT_TRUE(Audio::IsOpen());
    Audio::ResetCounts();
    AudioSource cell(0), btn(1), bgm(2);
    bgm.SetLoop(true);
    bgm.SetClip("sound/bgm_1");
    bgm.Play();
    cell.SetClip("sound/Button-Low");
    btn.SetClip("sound/Button-High");
    cell.Play();
    btn.Play();
    EXPECT_TRUE(bgm.IsPlaying());
    EXPECT_TRUE(cell.IsPlaying());  // sources play side by side
    EXPECT_TRUE(btn.IsPlaying());
    btn.SetClip("sound/Close");
    btn.Play();  // cuts off what btn played
    EXPECT_TRUE(btn.IsPlaying());
    EXPECT_EQ(Audio::PlayCount("sound/Close"), 1);
    // The one-shots are short; the loop keeps going.
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    // The 400 ms wait outlasts the one-shot, while the looping source must still be playing.
    EXPECT_FALSE(cell.IsPlaying());
    EXPECT_TRUE(bgm.IsPlaying());
    bgm.Stop();
    EXPECT_FALSE(bgm.IsPlaying());
    Audio::Close();
    EXPECT_FALSE(Audio::IsOpen());
}

TEST(Audio, MissingClipIsSilenceAndOneLogLine) {
    Resources::SetFolder("");  // forgets what was already reported
    Audio::ResetCounts();
    bool opened = Audio::Open();
    LogCapture cap;
    AudioSource src(3);
    src.SetClip("sound/NoSuchClip");
    src.Play();
    src.Play();
    src.Play();
    EXPECT_FALSE(src.IsPlaying());
    size_t n = 0;
    for (const std::string& l : cap.errors()) n += l.find("NoSuchClip") != std::string::npos;
    // Three plays give one log line but a count of 3: the error is reported once per clip, while
    // each request is still counted.
    EXPECT_EQ(n, 1u);
    EXPECT_EQ(Audio::PlayCount("sound/NoSuchClip"), 3);
    // The test holds with or without a device, so it closes only what it managed to open.
    if (opened) Audio::Close();
}
