#pragma once
// Deployment settings: read from "settings.ini" in the data folder (key = value
// lines, '#' at the start of a line begins a comment) and overridden by
// environment variables (LIFE_<KEY in upper case>, e.g. LIFE_DATESERVERS).
// The settings file itself is looked for in LIFE_DATAFOLDER when that is set,
// otherwise in the default data folder ($XDG_DATA_HOME/lifegame or
// ~/.local/share/lifegame); a dataFolder key inside the file then moves the
// save files, preferences and log elsewhere. Lists are comma-separated.
// A missing or damaged file gives the defaults (with a log line); an empty
// value or environment variable keeps the default.
#include <string>
#include <vector>

namespace eng {

struct Settings {
    std::vector<std::string> dateServers;  // four HTTPS addresses read for the date
    std::string qqGroup;                    // community group number shown in settings
    std::string adAppId;
    std::vector<std::string> adUnitIds;     // two rewarded-video units
    std::string adUserId;
    std::string dataFolder;                 // empty: the default data folder
    std::string fontFile;                   // empty: found through fontconfig
    std::string assetsFolder;               // empty: the built-in assets folder

    static const Settings& Get();
    // Tests replace the settings wholesale.
    static void Set(const Settings& s);
    // Reads the environment and the settings file again.
    static void Reload();
    static Settings Defaults();
    // The default data folder ($XDG_DATA_HOME/lifegame, else ~/.local/share/lifegame).
    static std::string DefaultDataFolder();
    // Where the settings file is read from.
    static std::string FilePath();
    // Applies the lines of a settings file to `s` (exposed for tests).
    static void ParseInto(Settings& s, const std::string& text, const std::string& source);
};

} // namespace eng
