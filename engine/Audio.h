#pragma once
// Audio: clips by resource path played on a number of sources; one may loop.
//
// Clip paths are resource paths without extension; "sound/<name>" is the file
// assets/sounds/<name>.wav (or .ogg). A missing clip plays silence and is
// logged once. Without an open device (Audio::Open not called, or it failed)
// every call is silent but still counted by PlayCount.
#include <string>
#include <string_view>

namespace eng {

class AudioSource {
public:
    // `channel` is the mixer channel this source plays on (0 .. 15); one
    // source per channel.
    explicit AudioSource(int channel) : channel_(channel) {}
    void SetClip(std::string_view path);
    const std::string& Clip() const { return clip_; }
    void SetLoop(bool loop) { loop_ = loop; }
    bool Loop() const { return loop_; }
    // Starts the clip from the beginning, cutting off what this source played.
    void Play();
    void Stop();
    // With a device: whether the channel still sounds. Without one: whether
    // a looping clip was started and not stopped (a one-shot ends at once).
    bool IsPlaying() const;
private:
    int channel_;
    bool loop_ = false;
    bool started_ = false;
    std::string clip_;
};

class Audio {
public:
    // Opens the real device (SDL2_mixer); without it every call is silent.
    // No sound device gives false and one plain log line, never an error:
    // many desktops have none.
    static bool Open();
    static void Close();
    static bool IsOpen();
    // Test backend: counts plays per clip path.
    static int PlayCount(std::string_view path);
    static void ResetCounts();
    // The file a clip path maps to ("" when missing).
    static std::string ClipFile(std::string_view path);
};

} // namespace eng
