// The layout loader on the shipped style: any text either builds a node tree
// or is refused with a LayoutError (another exception or a crash is a fault).
#include "fuzz/FuzzEnv.h"

#include "engine/ui/Layout.h"
#include "engine/ui/Node.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::Env();
    eng::Node root("root");
    root.sizeDelta = {1080, 1920};
    try {
        eng::Node* made = eng::LoadLayoutText(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.xml", &root);
        FUZZ_CHECK(made && made->Parent() == &root, "a loaded layout is not under its parent");
    } catch (const eng::LayoutError&) {
        FUZZ_CHECK(root.ChildCount() == 0, "a refused layout left nodes behind");
    }
    return 0;
}
