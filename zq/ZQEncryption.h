#pragma once
// The string cipher of the stored settings and the shop file: TEA on the first eight bytes,
// then two capital letters per byte. Stores written by one build are read by the next, so every
// step here is fixed, and so is the key (a build setting).
#include <string>

class ZQEncryption {
public:
    // Cipher text of `plain`: 16 letters per started block of 8 bytes; "" for "".
    static std::string encryptString(const std::string& plain);
    // Plain text of `cipher`, or "" when it is shorter than one block or does not decipher to ASCII.
    static std::string decryptString(const std::string& cipher);
};

// Enciphers or deciphers 8 bytes in place, read as two big-endian words.
void encrypt(unsigned char* block, const unsigned int* key);
void decrypt(unsigned char* block, const unsigned int* key);
// The same rounds on two native words.
void tea_encrypt(unsigned int* v, const unsigned int* key);
void tea_decrypt(unsigned int* v, const unsigned int* key);

// The build's key as four words (the key's 16 bytes read little-endian).
const unsigned int* zq_cipher_key();
