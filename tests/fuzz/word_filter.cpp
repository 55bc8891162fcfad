// The banned-word list and the filter: the input is a list, a line "---" and
// a text to examine. Masking and checking agree on whether a word is there,
// and the result is valid UTF-8.
#include "fuzz/FuzzEnv.h"

#include "engine/Format.h"
#include "names/WordFilter.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto& env = fuzzsupport::Env();
    std::string in(reinterpret_cast<const char*>(data), size);
    size_t cut = in.find("\n---\n");
    std::string list = cut == std::string::npos ? in : in.substr(0, cut);
    std::string text = cut == std::string::npos ? std::string("张三丰") : in.substr(cut + 5);
    env.Write("/banned_words.txt", list);
    WordFilter::Reset();
    if (!WordFilter::LoadFile(env.Path("/banned_words.txt"))) return 0;
    for (int deep : {0, 1, 3}) {
        for (bool trim : {false, true}) {
            std::string out;
            bool hit = WordFilter::filter(text, out, deep, false, trim, "*");
            std::string checked;
            bool found = WordFilter::filter(text, checked, deep, true, trim, "*");
            FUZZ_CHECK(hit == found, "masking and checking disagree");
            // Always valid text (damaged UTF-8 comes back repaired).
            FUZZ_CHECK(eng::FromUtf16(eng::ToUtf16(out)) == out, "the filter gave damaged UTF-8");
        }
    }
    WordFilter::Reset();
    return 0;
}
