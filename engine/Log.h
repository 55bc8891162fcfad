#pragma once
// Plain and error diagnostic lines for a log file in the data folder.
// Error lines (what a user must act on) also go to stderr; plain lines go to
// stderr only while no log file is open (early start-up, tests), so the
// terminal of a running game shows nothing but its errors.
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class Log {
public:
    static void Info(std::string_view line);
    static void Error(std::string_view line);
    // Tests capture the lines (isError, text); pass nullptr to stop capturing.
    using Sink = std::function<void(bool isError, const std::string& line)>;
    static void SetSink(Sink sink);
    // Opens (appends to) the log file; until then lines go to stderr only.
    static void OpenFile(const std::string& path);
    // Opens "lifegame.log" in the data folder (the app calls it at start-up);
    // a log past 1 MiB is first moved aside to "lifegame.log.1".
    static void OpenDefaultFile();
    static void CloseFile();
    // Silences stderr (tests that expect many lines).
    static void SetQuiet(bool quiet);
};

// Collects log lines for the life of the object (tests). lines() holds every
// line, errors() only the error lines. Several captures may be alive at once.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    const std::vector<std::string>& lines() const { return lines_; }
    const std::vector<std::string>& errors() const { return errors_; }
    bool Contains(std::string_view part) const;
    void Clear() { std::lock_guard<std::mutex> lock(mutex_); lines_.clear(); errors_.clear(); }
    // Called by the log for every line.
    void Add(bool isError, const std::string& line);
private:
    mutable std::mutex mutex_;
    std::vector<std::string> lines_, errors_;
};

} // namespace eng
