#pragma once
// Deployment settings: read from "settings.ini" in the data folder (key = value
// lines) and overridden by environment variables (LIFE_<KEY in upper case>).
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
};

} // namespace eng
