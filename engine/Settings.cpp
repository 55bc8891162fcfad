/*
 * Builds one shared settings value in layers: the defaults, then the file, then the environment,
 * with the later source winning. Get loads it on first use and returns a reference to the shared
 * value, which Set and Reload overwrite in place. File lines and environment variables both go
 * through Apply, so they follow the same rules for lists, home paths and empty values.
 */
#include "engine/Settings.h"

#include <cstdlib>
#include <fstream>
#include <mutex>
#include <sstream>

#include "engine/Log.h"

namespace eng {

namespace {

std::mutex& Mutex() {
    static std::mutex m;
    return m;
}

Settings& Current() {
    static Settings s;
    return s;
}

bool& Loaded() {
    static bool loaded = false;
    return loaded;
}

std::string Trim(const std::string& s) {
    size_t b = s.find_first_not_of(" \t\r\n");
    if (b == std::string::npos) return std::string();
    size_t e = s.find_last_not_of(" \t\r\n");
    return s.substr(b, e - b + 1);
}

// Items are trimmed and empty ones dropped: "a, ,b," gives "a" and "b".
std::vector<std::string> SplitList(const std::string& v) {
    std::vector<std::string> out;
    std::string item;
    std::stringstream ss(v);
    while (std::getline(ss, item, ',')) {
        item = Trim(item);
        if (!item.empty()) out.push_back(item);
    }
    return out;
}

// "~/x" -> "$HOME/x" for the path settings.
std::string ExpandHome(const std::string& v) {
    const char* home = std::getenv("HOME");
    // Dropping only the tilde keeps the slash: with HOME=/home/u, "~/x" becomes "/home/u/x".
    // Without HOME, or for forms such as "~name/x", the value stays as written.
    if (v.rfind("~/", 0) == 0 && home && *home) return std::string(home) + v.substr(1);
    return v;
}

// Sets one key; false when the key is unknown.
bool Apply(Settings& s, const std::string& key, const std::string& value) {
    // Tested before the key, so an unknown key with an empty value is not reported either.
    if (value.empty()) return true;  // keeps the default
    if (key == "dateServers") {
        auto list = SplitList(value);
        // A value such as "," yields no items and leaves the earlier list in place.
        if (!list.empty()) s.dateServers = list;
    } else if (key == "dataFolder") {
        s.dataFolder = ExpandHome(value);
    } else if (key == "fontFile") {
        s.fontFile = ExpandHome(value);
    } else if (key == "assetsFolder") {
        s.assetsFolder = ExpandHome(value);
    } else if (key == "qqGroup") {
        s.qqGroup = value;
    } else if (key == "adAppId") {
        s.adAppId = value;
    } else if (key == "adUnitIds") {
        auto list = SplitList(value);
        if (!list.empty()) s.adUnitIds = list;
    } else if (key == "adUserId") {
        s.adUserId = value;
    } else {
        return false;
    }
    return true;
}

// The keys looked up in the environment. A new setting needs an entry here as well as a branch in
// Apply; with the branch alone it can be set only from the file.
const char* const kKeys[] = {"dateServers", "dataFolder", "fontFile", "assetsFolder",
                             "qqGroup", "adAppId", "adUnitIds", "adUserId"};

// Upper-cases ASCII letters without adding separators: "adAppId" becomes "LIFE_ADAPPID".
std::string EnvName(const std::string& key) {
    std::string n = "LIFE_";
    for (char c : key) n.push_back(static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c));
    return n;
}

// Get calls this with the mutex held, so nothing reached from here may call Get or Set.
Settings Load() {
    Settings s = Settings::Defaults();
    std::string path = Settings::FilePath();
    std::ifstream in(path, std::ios::binary);
    if (in) {
        std::stringstream ss;
        ss << in.rdbuf();
        Settings::ParseInto(s, ss.str(), path);
    }
    for (const char* k : kKeys) {
        const char* v = std::getenv(EnvName(k).c_str());
        if (v && *v) Apply(s, k, Trim(v));
    }
    return s;
}

} // namespace

Settings Settings::Defaults() {
    Settings s;
    s.dateServers = {"https://www.baidu.com/", "https://www.qq.com/", "https://www.163.com/",
                     "https://www.sina.com.cn/"};
    s.qqGroup = "123456789";
    s.adAppId = "5000000";
    s.adUnitIds = {"900000001", "900000002"};
    s.adUserId = "player";
    return s;
}

std::string Settings::DefaultDataFolder() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is passed over and HOME is tried instead.
    if (xdg && *xdg == '/') return std::string(xdg) + "/lifegame";
    const char* home = std::getenv("HOME");
    if (home && *home) return std::string(home) + "/.local/share/lifegame";
    return "/tmp/lifegame";
}

std::string Settings::FilePath() {
    // Read straight from the environment, because the file must be located before any settings
    // exist. A dataFolder key inside the file therefore does not change where the file is looked
    // for.
    const char* env = std::getenv("LIFE_DATAFOLDER");
    std::string folder = (env && *env) ? std::string(env) : DefaultDataFolder();
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    return folder + "/settings.ini";
}

void Settings::ParseInto(Settings& s, const std::string& text, const std::string& source) {
    std::stringstream ss(text);
    std::string line;
    int lineNo = 0;
    int bad = 0;
    while (std::getline(ss, line)) {
        ++lineNo;
        std::string t = Trim(line);
        if (t.empty() || t[0] == '#') continue;
        size_t eq = t.find('=');
        if (eq == std::string::npos) {
            // Both kinds of bad line share this counter: the first three are logged, later ones
            // are skipped silently.
            if (++bad <= 3) Log::Error("settings: " + source + " line " + std::to_string(lineNo) +
                                       " is not \"key = value\"; ignored");
            continue;
        }
        // Split at the first '=', so the value may contain more: "a = b=c" gives key "a" and value
        // "b=c".
        std::string key = Trim(t.substr(0, eq));
        std::string value = Trim(t.substr(eq + 1));
        if (!Apply(s, key, value)) {
            if (++bad <= 3) Log::Error("settings: " + source + " line " + std::to_string(lineNo) +
                                       ": unknown key \"" + key + "\"; ignored");
        }
    }
}

const Settings& Settings::Get() {
    std::lock_guard<std::mutex> lock(Mutex());
    if (!Loaded()) {
        Current() = Load();
        Loaded() = true;
    }
    return Current();
}

void Settings::Set(const Settings& s) {
    std::lock_guard<std::mutex> lock(Mutex());
    Current() = s;
    Loaded() = true;
}

void Settings::Reload() {
    // Loaded before the lock is taken, so callers of Get are not held up by the file read.
    Settings s = Load();
    std::lock_guard<std::mutex> lock(Mutex());
    Current() = s;
    Loaded() = true;
}

} // namespace eng
