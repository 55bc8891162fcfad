/*
 * Holds typed preferences in a map that mirrors a tab-separated text file. Public calls that touch
 * the values lock the state's mutex, and apart from Reload they go through Ready, which loads the
 * file on first use or when the data folder has changed. Each setter, and a delete that finds its
 * key, rewrites the whole file at once. The helpers named Locked, and Ready, expect the caller to
 * hold the mutex and must not take it again.
 */
#include "engine/Prefs.h"

#include <map>
#include <mutex>
#include <sstream>

#include "engine/Files.h"
#include "engine/Format.h"
#include "engine/Log.h"

namespace eng {

namespace {

struct Entry {
    bool isInt = false;
    int i = 0;
    std::string s;
};

struct PrefsState {
    std::mutex mutex;
    bool loaded = false;
    std::string loadedFrom;
    // std::less<> allows lookup by string_view without building a std::string.
    std::map<std::string, Entry, std::less<>> values;
};

PrefsState& St() {
    static PrefsState s;
    return s;
}

// Tabs and line breaks separate fields and records in the file, so they must not appear raw in a
// key or value. The backslash is escaped too, which lets Unescape reverse the result exactly.
std::string Escape(std::string_view v) {
    std::string o;
    for (char c : v) {
        switch (c) {
        case '\\': o += "\\\\"; break;
        case '\t': o += "\\t"; break;
        case '\n': o += "\\n"; break;
        case '\r': o += "\\r"; break;
        default: o.push_back(c);
        }
    }
    return o;
}

bool Unescape(std::string_view v, std::string& out) {
    out.clear();
    for (size_t i = 0; i < v.size(); ++i) {
        char c = v[i];
        if (c != '\\') { out.push_back(c); continue; }
        // Steps to the character after the backslash; a backslash at the very end, or an unknown
        // escape, rejects the text.
        if (++i >= v.size()) return false;
        switch (v[i]) {
        case '\\': out.push_back('\\'); break;
        case 't': out.push_back('\t'); break;
        case 'n': out.push_back('\n'); break;
        case 'r': out.push_back('\r'); break;
        default: return false;
        }
    }
    return true;
}

void LoadLocked(PrefsState& s) {
    std::string path = Prefs::FilePath();
    s.values.clear();
    // Set before the file is read, so a missing or unreadable file counts as loaded and is not
    // tried again on every access.
    s.loaded = true;
    s.loadedFrom = Files::DataFolder();
    std::string text;
    if (!Files::Exists(path)) return;
    if (!Files::ReadText(path, text)) {
        Log::Error("prefs: cannot read " + path + "; using the defaults");
        return;
    }
    std::stringstream ss(text);
    std::string line;
    int bad = 0;
    while (std::getline(ss, line)) {
        if (line.empty()) continue;
        size_t t1 = line.find('\t');
        size_t t2 = t1 == std::string::npos ? std::string::npos : line.find('\t', t1 + 1);
        std::string key, value;
        // For "i<TAB>volume<TAB>7", t1 is 1 and t2 is 8, so the key is the 6 characters from index
        // 2 and the value starts at index 9. The position tests come first because the substr
        // calls rely on both tabs existing.
        bool ok = t2 != std::string::npos && t1 == 1 && (line[0] == 'i' || line[0] == 's') &&
                  Unescape(std::string_view(line).substr(t1 + 1, t2 - t1 - 1), key) &&
                  Unescape(std::string_view(line).substr(t2 + 1), value) && !key.empty() &&
                  IsValidUtf8(key) && IsValidUtf8(value);
        Entry e;
        if (ok && line[0] == 'i') {
            int32_t v = 0;
            ok = ParseInt32(value, v);
            e.isInt = true;
            e.i = v;
        } else if (ok) {
            e.s = value;
        }
        if (!ok) {
            ++bad;
            continue;
        }
        // When a key appears twice, the later line wins.
        s.values[key] = e;
    }
    if (bad > 0)
        Log::Error("prefs: " + std::to_string(bad) + " damaged line(s) in " + path +
                   " skipped; those keys use their defaults");
}

PrefsState& Ready() {
    PrefsState& s = St();
    if (!s.loaded || s.loadedFrom != Files::DataFolder()) LoadLocked(s);
    return s;
}

// Writes every entry in key order, since the map is sorted. The result is false when the write
// fails; the values in memory stay as they are.
bool SaveLocked(PrefsState& s) {
    std::string text;
    for (const auto& [k, e] : s.values) {
        text += e.isInt ? "i\t" : "s\t";
        text += Escape(k);
        text += '\t';
        text += e.isInt ? std::to_string(e.i) : Escape(e.s);
        text += '\n';
    }
    bool ok = Files::WriteTextAtomic(Prefs::FilePath(), text);
    if (!ok) Log::Error("prefs: the preferences could not be saved");
    return ok;
}

} // namespace

std::string Prefs::FilePath() { return Files::DataFolder() + "/prefs.ini"; }

int Prefs::GetInt(std::string_view key, int def) {
    PrefsState& s = St();
    std::lock_guard<std::mutex> lock(s.mutex);
    Ready();
    auto it = s.values.find(key);
    if (it == s.values.end() || !it->second.isInt) return def;
    return it->second.i;
}

void Prefs::SetInt(std::string_view key, int value) {
    PrefsState& s = St();
    std::lock_guard<std::mutex> lock(s.mutex);
    Ready();
    Entry e;
    e.isInt = true;
    e.i = value;
    // Replaces the whole entry, so a key that held a string becomes an integer key.
    s.values[std::string(key)] = e;
    SaveLocked(s);
}

std::string Prefs::GetString(std::string_view key, std::string_view def) {
    PrefsState& s = St();
    std::lock_guard<std::mutex> lock(s.mutex);
    Ready();
    auto it = s.values.find(key);
    if (it == s.values.end() || it->second.isInt) return std::string(def);
    return it->second.s;
}

void Prefs::SetString(std::string_view key, std::string_view value) {
    PrefsState& s = St();
    std::lock_guard<std::mutex> lock(s.mutex);
    Ready();
    Entry e;
    e.s = std::string(value);
    s.values[std::string(key)] = e;
    SaveLocked(s);
}

bool Prefs::HasKey(std::string_view key) {
    PrefsState& s = St();
    std::lock_guard<std::mutex> lock(s.mutex);
    Ready();
    // True for either kind, so GetInt can still return its default for a key that exists as a
    // string.
    return s.values.find(key) != s.values.end();
}

void Prefs::DeleteKey(std::string_view key) {
    PrefsState& s = St();
    std::lock_guard<std::mutex> lock(s.mutex);
    Ready();
    auto it = s.values.find(key);
    // An absent key leaves the file untouched.
    if (it == s.values.end()) return;
    s.values.erase(it);
    SaveLocked(s);
}

bool Prefs::Save() {
    PrefsState& s = St();
    std::lock_guard<std::mutex> lock(s.mutex);
    Ready();
    return SaveLocked(s);
}

void Prefs::Reload() {
    PrefsState& s = St();
    std::lock_guard<std::mutex> lock(s.mutex);
    LoadLocked(s);
}

} // namespace eng
