// The settings file and the preferences file. The input is read both ways:
// as settings.ini lines, and as prefs.ini, which is then saved, read again
// and saved again (the same bytes).
#include "fuzz/FuzzEnv.h"

#include "engine/Prefs.h"
#include "engine/Settings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto& env = fuzzsupport::Env();
    std::string text(reinterpret_cast<const char*>(data), size);
    eng::Settings s = eng::Settings::Defaults();
    eng::Settings::ParseInto(s, text, "fuzz");

    env.Clear();
    env.Write("/prefs.ini", text);
    eng::Prefs::Reload();
    eng::Prefs::HasKey("music");
    FUZZ_CHECK(eng::Prefs::Save(), "the preferences could not be saved");
    std::string first = env.Read("/prefs.ini");
    eng::Prefs::Reload();
    eng::Prefs::HasKey("music");
    FUZZ_CHECK(eng::Prefs::Save(), "the preferences could not be saved again");
    FUZZ_CHECK(env.Read("/prefs.ini") == first, "save - open - save changed the preferences");
    return 0;
}
