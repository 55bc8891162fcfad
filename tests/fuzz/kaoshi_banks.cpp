// The question-bank file: refused as a whole, or every row has four options
// and an answer among them.
#include "fuzz/FuzzEnv.h"

#include "school/KaoShiBankFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    KaoShiBankFile::Banks banks;
    int badLine = 0;
    std::string reason;
    bool ok = KaoShiBankFile::Parse(std::string_view(reinterpret_cast<const char*>(data), size), banks, badLine, reason);
    for (const auto& b : banks) {
        if (!ok) FUZZ_CHECK(b.empty(), "a refused file filled a bank");
        for (const auto& q : b) {
            FUZZ_CHECK(q.answerlist.size() == 4, "a row without four options");
            FUZZ_CHECK(q.answer >= 0 && q.answer < 4, "an answer outside the options");
        }
    }
    if (!ok) FUZZ_CHECK(badLine >= 1 && !reason.empty(), "a refusal without a line or a reason");
    return 0;
}
