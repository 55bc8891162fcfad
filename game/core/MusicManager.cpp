/*
 * Plays the tune and the click sounds, each kind subject to its own stored switch. SetBgmState
 * saves its switch and at once starts or stops the tune to match, while SetBtnState only saves,
 * because PlayMusic reads that switch before each click.
 */
#include "core/MusicManager.h"

#include "engine/Prefs.h"

MusicManager* MusicManager::Instance = nullptr;

MusicManager::MusicManager() {
    Instance = this;
    bgmSourcel.SetLoop(true);
}

MusicManager::~MusicManager() {
    if (Instance == this) Instance = nullptr;
}

void MusicManager::PlayMusic(SoundType type) {
    if (type == SoundType_bgm) {
        // A tune that is already playing goes on, so repeated calls do not restart it.
        if (!GetBgmState() || bgmSourcel.IsPlaying()) return;
        bgmSourcel.SetClip("sound/bgm_1");
        bgmSourcel.Play();
        return;
    }
    const char* clip = nullptr;
    eng::AudioSource* source = nullptr;
    switch (type) {
        case SoundType_cell: clip = "sound/Button-Low"; source = &cellSource; break;
        // This and the next two sounds share one source, so they replace each other, while a
        // list-entry sound can overlap them.
        case SoundType_btn_func: clip = "sound/Button-High"; source = &btnSource; break;
        case SoundType_btn: clip = "sound/Button"; source = &btnSource; break;
        case SoundType_back: clip = "sound/Close"; source = &btnSource; break;
        default: return;  // not a sound
    }
    if (!GetBtnState()) return;
    source->SetClip(clip);
    source->Play();  // from the beginning, cutting off what the source played
}

// A missing key counts as on; any value other than 0 is on.
bool MusicManager::GetBgmState() { return eng::Prefs::GetInt(GetBgmKey(), 1) != 0; }

bool MusicManager::GetBtnState() { return eng::Prefs::GetInt(GetBtnKey(), 1) != 0; }

void MusicManager::SetBgmState(bool b) {
    eng::Prefs::SetInt(GetBgmKey(), b ? 1 : 0);
    if (b) {
        PlayMusic(SoundType_bgm);
    } else {
        bgmSourcel.Stop();
    }
}

void MusicManager::SetBtnState(bool b) { eng::Prefs::SetInt(GetBtnKey(), b ? 1 : 0); }

void MusicManager::UpdateBgmInfo() { SetBgmState(GetBgmState()); }
