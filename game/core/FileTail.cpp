/*
 * Builds and checks the closing digest of a text, with one formatter serving both so that they
 * cannot disagree.
 */
#include "core/FileTail.h"

#include "core/StrHadle.h"

namespace {
std::string TailText(const std::string& digest) { return "\n<tail  time=\"" + digest + "\"/>\n</tavilo>"; }
}  // namespace

std::string FileTail::For(std::string_view body) { return TailText(StrHadle::GetMD5Hash(body)); }

bool FileTail::Check(std::string_view text, std::string* digest) {
    if (digest) digest->clear();
    // Without this guard the unsigned subtraction below would wrap around.
    if (text.size() < Length) return false;
    std::string d = StrHadle::GetMD5Hash(text.substr(0, text.size() - Length));
    bool ok = text.substr(text.size() - Length) == TailText(d);
    if (digest) *digest = std::move(d);
    return ok;
}
