#pragma once
// Audio: clips by resource path played on a number of sources; one may loop.
#include <string>
#include <string_view>

namespace eng {

class AudioSource {
public:
    explicit AudioSource(int channel) : channel_(channel) {}
    void SetClip(std::string_view path);
    const std::string& Clip() const { return clip_; }
    void SetLoop(bool loop) { loop_ = loop; }
    bool Loop() const { return loop_; }
    void Play();
    void Stop();
    bool IsPlaying() const;
private:
    int channel_;
    bool loop_ = false;
    std::string clip_;
};

class Audio {
public:
    // Opens the real device (SDL2_mixer); without it every call is silent.
    static bool Open();
    static void Close();
    static bool IsOpen();
    // Test backend: counts plays per clip path.
    static int PlayCount(std::string_view path);
    static void ResetCounts();
};

} // namespace eng
