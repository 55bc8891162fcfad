/*
 * Sends each log line to stderr, an optional file, an optional sink and any live LogCapture
 * objects. Info and Error both go through Write, which does the stream output under the mutex of
 * one shared LogState and hands the line to the sink and captures after unlocking. Captures
 * register themselves by pointer on construction and unregister on destruction.
 */
#include "engine/Log.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <mutex>

#include <sys/stat.h>

#include "engine/Files.h"

namespace eng {

namespace {

struct LogState {
    std::mutex mutex;
    Log::Sink sink;
    std::vector<LogCapture*> captures;
    std::FILE* file = nullptr;
    bool quiet = false;
};

LogState& State() {
    static LogState* s = new LogState();  // never destroyed: logging works during exit
    return *s;
}

std::string TimeStamp() {
    using namespace std::chrono;
    auto now = system_clock::now();
    std::time_t t = system_clock::to_time_t(now);
    std::tm tm{};
    localtime_r(&t, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M:%S", &tm);
    return buf;
}

void Write(bool isError, std::string_view line) {
    LogState& s = State();
    std::string text(line);
    Log::Sink sink;
    std::vector<LogCapture*> captures;
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        // Quiet mutes errors on stderr as well, but the file, sink and captures still get them.
        if (!s.quiet && (isError || !s.file)) {
            std::fprintf(stderr, "%s %s\n", isError ? "[E]" : "[I]", text.c_str());
        }
        if (s.file) {
            std::fprintf(s.file, "%s %s %s\n", TimeStamp().c_str(), isError ? "E" : "I", text.c_str());
            // Flushed per line so that the file is complete up to the last line if the process
            // dies.
            std::fflush(s.file);
        }
        // Copied under the lock and called outside it: the mutex is not recursive, so a sink that
        // logs would otherwise deadlock.
        sink = s.sink;
        captures = s.captures;
    }
    if (sink) sink(isError, text);
    for (LogCapture* c : captures) c->Add(isError, text);
}

} // namespace

void Log::Info(std::string_view line) { Write(false, line); }
void Log::Error(std::string_view line) { Write(true, line); }

void Log::SetSink(Sink sink) {
    LogState& s = State();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.sink = std::move(sink);
}

void Log::OpenFile(const std::string& path) {
    LogState& s = State();
    std::FILE* f = std::fopen(path.c_str(), "a");
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        if (s.file) std::fclose(s.file);
        s.file = f;
    }
    // Reported after the lock is released, since Error takes the same mutex. The old file is
    // closed by then, so the message goes to stderr unless quiet is set.
    if (!f) Error("cannot open the log file " + path);
}

void Log::OpenDefaultFile() {
    std::string path = Files::DataFolder() + "/lifegame.log";
    struct stat st {};
    // Only a file larger than 1048576 bytes is moved; the rename replaces an earlier ".1" file, so
    // one old log is kept.
    if (::stat(path.c_str(), &st) == 0 && st.st_size > (1 << 20)) std::rename(path.c_str(), (path + ".1").c_str());
    OpenFile(path);
}

void Log::CloseFile() {
    LogState& s = State();
    std::lock_guard<std::mutex> lock(s.mutex);
    if (s.file) std::fclose(s.file);
    s.file = nullptr;
}

void Log::SetQuiet(bool quiet) {
    LogState& s = State();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.quiet = quiet;
}

LogCapture::LogCapture() {
    LogState& s = State();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.captures.push_back(this);
}

LogCapture::~LogCapture() {
    LogState& s = State();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.captures.erase(std::remove(s.captures.begin(), s.captures.end(), this), s.captures.end());
}

void LogCapture::Add(bool isError, const std::string& line) {
    std::lock_guard<std::mutex> lock(mutex_);
    lines_.push_back(line);
    if (isError) errors_.push_back(line);
}

bool LogCapture::Contains(std::string_view part) const {
    std::lock_guard<std::mutex> lock(mutex_);
    for (const std::string& l : lines_)
        if (l.find(part) != std::string::npos) return true;
    return false;
}

} // namespace eng
