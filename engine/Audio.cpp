#include "engine/Audio.h"

#include <dlfcn.h>

#include <map>
#include <set>
#include <string>

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/Log.h"
#include "engine/Resources.h"

namespace eng {

namespace {

constexpr int kChannels = 16;

struct AudioState {
    bool open = false;
    bool sdlInit = false;
    std::map<std::string, Mix_Chunk*, std::less<>> chunks;
    std::set<std::string, std::less<>> failed;  // clips that could not be loaded (logged once)
    std::map<std::string, int, std::less<>> counts;
};

AudioState& St() {
    static AudioState s;
    return s;
}

Mix_Chunk* LoadChunk(const std::string& path) {
    AudioState& s = St();
    auto it = s.chunks.find(path);
    if (it != s.chunks.end()) return it->second;
    if (s.failed.count(path)) return nullptr;
    std::string file = Audio::ClipFile(path);
    Mix_Chunk* c = nullptr;
    if (!file.empty()) {
        c = Mix_LoadWAV(file.c_str());
        if (!c) Log::Error("audio: cannot load " + file + ": " + Mix_GetError());
    }
    if (!c) {
        s.failed.insert(path);
        return nullptr;
    }
    s.chunks.emplace(path, c);
    return c;
}

bool ValidChannel(int ch) { return ch >= 0 && ch < kChannels; }

// ALSA's library writes its complaints straight to stderr (eight lines on a
// machine without a sound card, where SDL tries it). SDL loads the library
// itself; loading it here first and pointing its error handler at nothing
// quiets the one copy both share. The library stays loaded for the process.
void AlsaSaysNothing(const char*, int, const char*, int, const char*, ...) {}

void QuietAlsa() {
    static bool done = false;
    if (done) return;
    done = true;
    void* lib = dlopen("libasound.so.2", RTLD_NOW | RTLD_GLOBAL);
    if (!lib) return;  // no ALSA: nothing to quiet
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    using SetHandler = int (*)(Handler);
    if (auto set = reinterpret_cast<SetHandler>(dlsym(lib, "snd_lib_error_set_handler"))) set(&AlsaSaysNothing);
}

// No sound device is an ordinary desktop case: one plain line, no error.
bool Silent(const std::string& why) {
    Log::Info("没有声音设备, 静音运行 (" + why + ")");
    return false;
}

} // namespace

std::string Audio::ClipFile(std::string_view path) {
    std::string rel(path);
    const std::string prefix = "sound/";
    if (rel.rfind(prefix, 0) == 0) rel = "sounds/" + rel.substr(prefix.size());
    return Resources::Find(rel, {".wav", ".ogg"});
}

bool Audio::Open() {
    AudioState& s = St();
    if (s.open) return true;
    QuietAlsa();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return Silent(SDL_GetError());
    s.sdlInit = true;
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        std::string why = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        s.sdlInit = false;
        return Silent(why);
    }
    Mix_AllocateChannels(kChannels);
    s.open = true;
    Log::Info(std::string("audio: opened (") + (SDL_GetCurrentAudioDriver() ? SDL_GetCurrentAudioDriver() : "?") +
              ")");
    return true;
}

void Audio::Close() {
    AudioState& s = St();
    if (!s.open) return;
    Mix_HaltChannel(-1);
    for (auto& [k, c] : s.chunks) Mix_FreeChunk(c);
    s.chunks.clear();
    s.failed.clear();
    Mix_CloseAudio();
    if (s.sdlInit) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    s.sdlInit = false;
    s.open = false;
}

bool Audio::IsOpen() { return St().open; }

int Audio::PlayCount(std::string_view path) {
    AudioState& s = St();
    auto it = s.counts.find(path);
    return it == s.counts.end() ? 0 : it->second;
}

void Audio::ResetCounts() { St().counts.clear(); }

void AudioSource::SetClip(std::string_view path) { clip_ = std::string(path); }

void AudioSource::Play() {
    AudioState& s = St();
    if (clip_.empty()) {
        Log::Error("audio: play without a clip on channel " + std::to_string(channel_));
        return;
    }
    s.counts[clip_]++;
    started_ = true;
    if (!s.open) {
        // Still tell a missing clip once, so a wrong path shows without a device too.
        if (!s.failed.count(clip_) && Audio::ClipFile(clip_).empty()) s.failed.insert(clip_);
        return;
    }
    if (!ValidChannel(channel_)) {
        Log::Error("audio: no channel " + std::to_string(channel_));
        return;
    }
    Mix_Chunk* c = LoadChunk(clip_);
    Mix_HaltChannel(channel_);
    if (!c) return;
    if (Mix_PlayChannel(channel_, c, loop_ ? -1 : 0) < 0)
        Log::Error("audio: cannot play " + clip_ + ": " + Mix_GetError());
}

void AudioSource::Stop() {
    started_ = false;
    if (St().open && ValidChannel(channel_)) Mix_HaltChannel(channel_);
}

bool AudioSource::IsPlaying() const {
    if (St().open) return ValidChannel(channel_) && Mix_Playing(channel_) != 0;
    return started_ && loop_;
}

} // namespace eng
