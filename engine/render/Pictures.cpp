/*
 * Answers questions about a picture's size and existence by decoding its file once and remembering
 * the result for the process. Size and Has both go through Lookup, which calls Read only for a
 * path not yet in the mutex-guarded cache. Failures are remembered as well, so a missing picture
 * is not searched for again until ClearCache.
 */
#include "engine/render/Pictures.h"

#include <SDL.h>
#include <SDL_image.h>

#include <mutex>
#include <string>
#include <unordered_map>

#include "engine/Log.h"
#include "engine/Resources.h"

namespace eng {

namespace {

struct Entry {
    // On failure this holds the placeholder's size, so only found tells a missing picture from a
    // real one of 100 by 100.
    Vec2 size;
    bool found = false;
};

std::mutex& Mutex() {
    static std::mutex m;
    return m;
}

std::unordered_map<std::string, Entry>& Cache() {
    static std::unordered_map<std::string, Entry> c;
    return c;
}

Entry Read(const std::string& path) {
    Entry e{Pictures::kPlaceholderSize, false};
    // Resources::Find writes the one line for a missing or refused path.
    std::string file = Resources::Find(path, {".png", ".jpg"});
    if (file.empty()) return e;
    SDL_Surface* s = IMG_Load(file.c_str());
    if (!s || s->w <= 0 || s->h <= 0) {
        Log::Error("图片无法读取, 按占位图的大小算: " + file + " (" + IMG_GetError() + ")");
        if (s) SDL_FreeSurface(s);
        return e;
    }
    e.size = {static_cast<float>(s->w), static_cast<float>(s->h)};
    e.found = true;
    SDL_FreeSurface(s);
    return e;
}

Entry Lookup(std::string_view path) {
    // Keyed by the assets folder too: tests point it elsewhere.
    std::string key = Resources::Folder() + '\n' + std::string(path);
    {
        std::lock_guard<std::mutex> lock(Mutex());
        auto it = Cache().find(key);
        if (it != Cache().end()) return it->second;
    }
    // Decoding runs without the lock, so a slow file does not hold up other lookups. Two threads
    // may then read the same path; emplace keeps the entry stored first.
    Entry e = Read(std::string(path));
    std::lock_guard<std::mutex> lock(Mutex());
    Cache().emplace(key, e);
    return e;
}

}  // namespace

Vec2 Pictures::Size(std::string_view path) { return Lookup(path).size; }

bool Pictures::Has(std::string_view path) { return Lookup(path).found; }

void Pictures::ClearCache() {
    std::lock_guard<std::mutex> lock(Mutex());
    Cache().clear();
}

}  // namespace eng
