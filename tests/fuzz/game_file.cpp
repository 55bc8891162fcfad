// The game file as found on disk: digest, XML and every section reader.
#include "fuzz/FuzzEnv.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::CheckGameFile(std::string_view(reinterpret_cast<const char*>(data), size), 0);
    return 0;
}
