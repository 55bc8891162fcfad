#pragma once
// The app's private data folder and whole-file UTF-8 text I/O.
// Every write is atomic: a temporary file beside the target is written,
// flushed to disk and renamed over the target, so a failed or interrupted
// write leaves the old file as it was.
#include <string>
#include <string_view>

namespace eng {

class Files {
public:
    // The data folder: the "dataFolder" setting when set, otherwise the XDG
    // data folder of the game (created on first use). Always without a
    // trailing slash.
    static const std::string& DataFolder();
    // Tests point the data folder somewhere else.
    static void SetDataFolder(const std::string& folder);

    // Paths below are absolute or, when they start with '/', relative to the
    // data folder the way the game names its files ("/vestrama.xml").
    static std::string Resolve(std::string_view path);

    static bool Exists(std::string_view path);
    static bool ReadText(std::string_view path, std::string& out);
    static bool WriteTextAtomic(std::string_view path, std::string_view text);
    static bool Remove(std::string_view path);
    // Copies a file (atomically) to a new path; false when it cannot.
    static bool Copy(std::string_view from, std::string_view to);

    // Test hook: makes writes fail after `bytes` bytes of the temporary file,
    // before the rename (-1 turns it off).
    static void SetWriteFailureAfter(long bytes);
};

} // namespace eng
