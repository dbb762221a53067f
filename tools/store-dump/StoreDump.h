#pragma once
// Deciphered views of the game's two stores: the settings file and the shop file.
#include <ostream>
#include <string>

namespace store_dump {

// Prints every entry of a settings file, one "key = value" a line in key order; entries the game
// keeps in plain text are marked "[plain]". False (with the reason on `err`) when the file cannot
// be read or is not a settings file.
bool dumpSettings(const std::string& path, std::ostream& out, std::ostream& err);

// Prints the shop file's JSON, deciphered and indented. False (with the reason on `err`) when it
// cannot be read, deciphered or parsed.
bool dumpShop(const std::string& path, std::ostream& out, std::ostream& err);

}  // namespace store_dump
