// The game file's body with the digest trailer made valid by the harness, so
// that every input reaches the XML and the section readers.
#include "fuzz/FuzzEnv.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string body(reinterpret_cast<const char*>(data), size);
    fuzzsupport::CheckGameFile(body + fuzzsupport::TrailerFor(body), 0);
    return 0;
}
