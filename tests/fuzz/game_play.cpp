// A body with a valid trailer, loaded and then played: the first byte picks
// 40 days or a whole year, so that values read from the file reach the daily
// and yearly rules (graduation, work, the event calendar) before saving.
#include "fuzz/FuzzEnv.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    int days = (data[0] & 1) ? 360 : 40;
    std::string body(reinterpret_cast<const char*>(data) + 1, size - 1);
    fuzzsupport::CheckGameFile(body + fuzzsupport::TrailerFor(body), days);
    return 0;
}
