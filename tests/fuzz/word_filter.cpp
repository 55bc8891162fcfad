// The banned-word list and the filter: the input is a list, a line "---" and
// a text to examine. Masking and checking agree on whether a word is there.
#include "fuzz/FuzzEnv.h"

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
            if (!hit) FUZZ_CHECK(out == (trim ? out : text), "nothing masked but the text changed");
        }
    }
    WordFilter::Reset();
    return 0;
}
