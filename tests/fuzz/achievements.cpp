// The achievement file: digest, claimed list and counters.
#include "fuzz/FuzzEnv.h"

#include "economy/ChengJiuManager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::Env().Clear();
    std::string text(reinterpret_cast<const char*>(data), size);
    GameManager gm;
    ChengJiuManager first;
    int r = first.OpenText(text);
    FUZZ_CHECK(r == 0 || r == -2, "open gave " + std::to_string(r));
    if (r != 0) return 0;
    std::string a = first.BuildFileText();
    // The check starts from the text the game built, not from the input, so differences in how the
    // input was written do not count. A fresh manager can get its state from that text alone.
    ChengJiuManager second;
    FUZZ_CHECK(second.OpenText(a) == 0, "the game's own achievement file was refused");
    FUZZ_CHECK(second.BuildFileText() == a, "save - open - save changed the achievement file");
    return 0;
}
