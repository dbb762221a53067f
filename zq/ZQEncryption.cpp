#include "zq/ZQEncryption.h"

#include <cstdint>
#include <vector>

#ifndef CORVATTA_CIPHER_KEY
#error "CORVATTA_CIPHER_KEY (32 hex digits) is set by the build"
#endif

namespace {

constexpr uint32_t kDelta = 0x9E3779B9u;
constexpr int kRounds = 32;
constexpr size_t kBlock = 8;

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

struct Key {
    unsigned int words[4] = {0, 0, 0, 0};
    Key() {
        static_assert(sizeof(CORVATTA_CIPHER_KEY) == 33, "the cipher key is 32 hex digits");
        const char* hex = CORVATTA_CIPHER_KEY;
        for (int i = 0; i < 16; ++i) {
            const uint32_t byte = static_cast<uint32_t>(hexDigit(hex[2 * i]) * 16 + hexDigit(hex[2 * i + 1]));
            words[i / 4] |= byte << (8 * (i % 4));
        }
    }
};

uint32_t readBigEndian(const unsigned char* p) {
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}

void writeBigEndian(unsigned char* p, uint32_t v) {
    p[0] = static_cast<unsigned char>(v >> 24);
    p[1] = static_cast<unsigned char>(v >> 16);
    p[2] = static_cast<unsigned char>(v >> 8);
    p[3] = static_cast<unsigned char>(v);
}

}  // namespace

const unsigned int* zq_cipher_key() {
    static const Key key;
    return key.words;
}

void tea_encrypt(unsigned int* v, const unsigned int* k) {
    uint32_t y = v[0], z = v[1], sum = 0;
    for (int i = 0; i < kRounds; ++i) {
        sum += kDelta;
        y += ((z << 4) + k[0]) ^ (z + sum) ^ ((z >> 5) + k[1]);
        z += ((y << 4) + k[2]) ^ (y + sum) ^ ((y >> 5) + k[3]);
    }
    v[0] = y;
    v[1] = z;
}

void tea_decrypt(unsigned int* v, const unsigned int* k) {
    uint32_t y = v[0], z = v[1], sum = kDelta * kRounds;
    for (int i = 0; i < kRounds; ++i) {
        z -= ((y << 4) + k[2]) ^ (y + sum) ^ ((y >> 5) + k[3]);
        y -= ((z << 4) + k[0]) ^ (z + sum) ^ ((z >> 5) + k[1]);
        sum -= kDelta;
    }
    v[0] = y;
    v[1] = z;
}

void encrypt(unsigned char* block, const unsigned int* key) {
    unsigned int v[2] = {readBigEndian(block), readBigEndian(block + 4)};
    tea_encrypt(v, key);
    writeBigEndian(block, v[0]);
    writeBigEndian(block + 4, v[1]);
}

void decrypt(unsigned char* block, const unsigned int* key) {
    unsigned int v[2] = {readBigEndian(block), readBigEndian(block + 4)};
    tea_decrypt(v, key);
    writeBigEndian(block, v[0]);
    writeBigEndian(block + 4, v[1]);
}

std::string ZQEncryption::encryptString(const std::string& plain) {
    if (plain.empty()) return "";
    const size_t n = (plain.size() + kBlock - 1) / kBlock * kBlock;
    std::vector<unsigned char> bytes(plain.begin(), plain.end());
    bytes.resize(n, 0);
    encrypt(bytes.data(), zq_cipher_key());  // only the first block is enciphered
    std::string out;
    out.reserve(2 * n);
    for (unsigned char b : bytes) {
        out.push_back(static_cast<char>('K' + (b >> 4)));
        out.push_back(static_cast<char>('A' + (b & 15)));
    }
    return out;
}

std::string ZQEncryption::decryptString(const std::string& cipher) {
    const size_t n = cipher.size() / 2;  // a last unpaired letter is ignored
    if (n < kBlock) return "";           // shorter than one block: nothing to decipher
    std::vector<unsigned char> bytes(n);
    for (size_t k = 0; k < n; ++k) {
        const int hi = static_cast<unsigned char>(cipher[2 * k]);
        const int lo = static_cast<unsigned char>(cipher[2 * k + 1]);
        bytes[k] = static_cast<unsigned char>((((hi << 4) + 0x50) | (lo - 0x41)) & 0xFF);
    }
    decrypt(bytes.data(), zq_cipher_key());
    std::string out;
    for (unsigned char b : bytes) {
        if (b == 0) break;
        if (b >= 0x80) return "";
        out.push_back(static_cast<char>(b));
    }
    return out;
}
