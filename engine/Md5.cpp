/*
 * Computes an MD5 digest with OpenSSL and spells it as hex text; a failure is logged and gives an
 * empty string.
 */
#include "engine/Md5.h"

#include <openssl/evp.h>

#include "engine/Log.h"

namespace eng {

std::string Md5Hex(std::string_view text) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int len = 0;
    if (EVP_Digest(text.data(), text.size(), digest, &len, EVP_md5(), nullptr) != 1 || len != 16) {
        Log::Error("md5: the digest could not be computed");
        return std::string();
    }
    static const char hex[] = "0123456789abcdef";
    std::string out(32, '0');
    for (unsigned i = 0; i < 16; ++i) {
        // High half first: byte 0xA7 becomes 'a' then '7'.
        out[2 * i] = hex[digest[i] >> 4];
        out[2 * i + 1] = hex[digest[i] & 15];
    }
    return out;
}

} // namespace eng
