// The shared style file: any text is either read (and a small layout builds
// on it) or refused with a LayoutError.
#include "fuzz/FuzzEnv.h"

#include <filesystem>

#include "engine/Resources.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Node.h"


extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto& env = fuzzsupport::Env();
    // The settings screen's layout (small, on the looks of texts, panels,
    // toggles and buttons and on palette colours), read from the shipped
    // assets before the assets folder moves to the scratch copy.
    static const std::string layout = [] {
        std::string t;
        eng::Resources::ReadText("layouts/set.xml", t);
        return t;
    }();
    static const std::string assets = [&] {
        std::filesystem::create_directories(env.Path("/assets/layouts"));
        eng::Resources::SetFolder(env.Path("/assets"));
        return env.Path("/assets");
    }();
    std::ofstream(assets + "/layouts/style.xml", std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    eng::Style::Reset();
    try {
        eng::Style::Get();
    } catch (const eng::LayoutError&) {
        return 0;
    }
    eng::Node root("root");
    root.sizeDelta = {1080, 1920};
    try {
        eng::LoadLayoutText(layout, "fuzz.xml", &root);
    } catch (const eng::LayoutError&) {
    }
    return 0;
}
