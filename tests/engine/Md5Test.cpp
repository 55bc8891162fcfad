/*
 * Compares Md5Hex with known lower-case digests, then checks that the whole length of the input
 * counts.
 */
#include <gtest/gtest.h>

#include "engine/Md5.h"

using namespace eng;

TEST(Md5, Rfc1321Vectors) {
    struct Case {
        const char* in;
        const char* hex;
    };
    // The 62-byte input leaves no room for MD5's padding and length in its 64-byte block; the
    // 80-byte one fills more than one block.
    const Case cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
        // UTF-8 bytes of a Chinese text
        {"为了避免存档失效，请勿随意修改存档", "b15f9e38dab78fed82ac2e51eef562d2"},
    };
    for (const Case& c : cases) EXPECT_EQ(Md5Hex(c.in), c.hex) << c.in;
    // Embedded NUL bytes are hashed too.
    EXPECT_NE(Md5Hex(std::string_view("a\0b", 3)), Md5Hex("a"));
}
