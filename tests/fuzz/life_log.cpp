// The life-log file: an accepted file saves back to one that reads the same.
#include "fuzz/FuzzEnv.h"

#include "core/RecordManager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::Env();
    std::string_view text(reinterpret_cast<const char*>(data), size);
    RecordManager first;
    int r = first.OpenText(text);
    FUZZ_CHECK(r == 0 || r == -2, "open gave " + std::to_string(r));
    if (r != 0) {
        // The manager is new, so a size above zero could only come from lines kept from the
        // refused text.
        FUZZ_CHECK(first.RecordSize() == 0, "a refused life log added lines");
        return 0;
    }
    std::string a = first.BuildFileText();
    RecordManager second;
    FUZZ_CHECK(second.OpenText(a) == 0, "the game's own life log was refused");
    // Compared before the whole text, so lost lines stop the run with a message of their own.
    FUZZ_CHECK(second.RecordSize() == first.RecordSize(), "the life log lost lines");
    FUZZ_CHECK(second.BuildFileText() == a, "save - open - save changed the life log");
    return 0;
}
