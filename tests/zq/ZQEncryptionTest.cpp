#include <gtest/gtest.h>

#include <string>

#include "zq/ZQEncryption.h"

// Known answers for the build's default key, worked out from the algorithm on its own
// (TEA on the first 8 bytes, big-endian words, then 'K'+high nibble, 'A'+low nibble).
struct CipherCase {
    std::string plain;
    std::string cipher;
};

TEST(ZQEncryption, KnownAnswers) {
    const CipherCase cases[] = {
        {"abc", "ZOXHKMYDUBXDPOWE"},  // 3 bytes and five zero bytes of padding
        {"12345678", "KGWGLNLCUKPKOPUC"},
        {"123456789", "KGWGLNLCUKPKOPUCNJKAKAKAKAKAKAKA"},  // the ninth byte is spelt as it is
        {"0123456789abcdefg", "REVIRIRDODLAMDXENINJQBQCQDQEQFQGQHKAKAKAKAKAKAKA"},
        {"1", "LKVCQJNHTDYGXPQL"},
        {"0", "MFPCKBMPKMVALCQH"},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ZQEncryption::encryptString(c.plain), c.cipher) << c.plain;
        EXPECT_EQ(ZQEncryption::decryptString(c.cipher), c.plain) << c.cipher;
    }
}

TEST(ZQEncryption, DecipheringEdges) {
    // A zero byte ends the text.
    EXPECT_EQ(ZQEncryption::encryptString(std::string("ab\0cd", 5)), "MCKKVCPORFMGSPXN");
    EXPECT_EQ(ZQEncryption::decryptString("MCKKVCPORFMGSPXN"), "ab");
    // A last unpaired letter is ignored.
    EXPECT_EQ(ZQEncryption::decryptString("ZOXHKMYDUBXDPOWEQ"), "abc");
    // Fewer than 16 letters: nothing to decipher, nothing read past the end.
    EXPECT_EQ(ZQEncryption::decryptString("ZOXHKMYDUBXDPOW"), "");
    EXPECT_EQ(ZQEncryption::decryptString("K"), "");
    // Non-ASCII text cannot be stored: it deciphers to "".
    EXPECT_EQ(ZQEncryption::encryptString("caf\xc3\xa9"), "QBXEYHXCXJUJTEMF");
    EXPECT_EQ(ZQEncryption::decryptString("QBXEYHXCXJUJTEMF"), "");
    // Letters outside the cipher's alphabet give bytes by the same rule, modulo 256: a first letter
    // 16 codes past the alphabet's ('j' for 'Z', '[' for 'K') gives the same byte.
    EXPECT_EQ(ZQEncryption::decryptString("jOhH[MiDeBhD`OgE"), "abc");
    EXPECT_EQ(ZQEncryption::decryptString("ZOXHKMYDUBXDPOWE"), "abc");
}

TEST(ZQEncryption, BlockFunctionsRoundTrip) {
    unsigned char block[8] = {'a', 'b', 'c', 0, 0, 0, 0, 0};
    encrypt(block, zq_cipher_key());
    EXPECT_EQ(block[0], 0xFE);  // the first letters of "abc" above: Z = 0xF_, O = 0x_E
    decrypt(block, zq_cipher_key());
    EXPECT_EQ(std::string(reinterpret_cast<char*>(block)), "abc");
    unsigned int v[2] = {0x01234567u, 0x89ABCDEFu};
    tea_encrypt(v, zq_cipher_key());
    EXPECT_NE(v[0], 0x01234567u);
    tea_decrypt(v, zq_cipher_key());
    EXPECT_EQ(v[0], 0x01234567u);
    EXPECT_EQ(v[1], 0x89ABCDEFu);
}
