#pragma once
// The game's sounds: a looping background tune and four click sounds, with
// the two switches (music, button sounds) kept in the preferences.
#include <string>

#include "engine/Audio.h"

enum SoundType : int {
    SoundType_cell = 0,      // list entry
    SoundType_btn_func = 1,  // function buttons of the main screen, start button
    SoundType_btn = 2,       // most other buttons
    SoundType_back = 3,      // back and close buttons
    SoundType_bgm = 4,       // background music
};

class MusicManager {
public:
    // The one instance (set by the constructor, cleared by its destructor).
    static MusicManager* Instance;

    eng::AudioSource cellSource{0};  // list-entry sound
    eng::AudioSource btnSource{1};   // button sounds
    eng::AudioSource bgmSourcel{2};  // background music, looping

    MusicManager();
    ~MusicManager();
    MusicManager(const MusicManager&) = delete;
    MusicManager& operator=(const MusicManager&) = delete;

    void PlayMusic(SoundType type);

    static bool GetBgmState();
    static bool GetBtnState();
    void SetBgmState(bool b);
    static void SetBtnState(bool b);
    // Starts the music when its switch is on and it is not playing, or stops it.
    void UpdateBgmInfo();

    static std::string GetBgmKey() { return "bgmset"; }
    static std::string GetBtnKey() { return "btnset"; }
};
