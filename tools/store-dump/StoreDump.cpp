/*
 * Turns the game's enciphered settings and shop files into readable text. Both dumps read the
 * whole file first, report failures on err and return false, and write to out only once the
 * content has been decoded. Settings are deciphered entry by entry, the shop file as one cipher
 * text holding JSON.
 */
#include "tools/store-dump/StoreDump.h"

#include <rapidjson/document.h>
#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>

#include <cstdint>
#include <cstdio>
#include <map>
#include <vector>

#include "engine/services/AtomicFile.h"
#include "engine/services/SettingsFile.h"
#include "zq/ZQEncryption.h"

namespace store_dump {

namespace {

// The plain text of a cipher text that the game wrote, or nothing when `text` is not one.
bool decipher(const std::string& text, std::string& plain) {
    // Deciphering may yield some text even from input that was never enciphered, so the result
    // counts only if enciphering it again gives exactly the input. On false, plain may still hold
    // leftovers and must not be used.
    plain = ZQEncryption::decryptString(text);
    return !plain.empty() && ZQEncryption::encryptString(plain) == text;
}

// Bytes as they can be shown on a terminal: printable ASCII as is, anything else as \xNN.
std::string printable(const std::string& bytes) {
    std::string out;
    for (unsigned char c : bytes) {
        // The backslash is escaped too, so a shown \x0a always stands for a newline byte and not
        // for four typed characters.
        if (c >= 0x20 && c < 0x7f && c != '\\') {
            out.push_back(static_cast<char>(c));
        } else {
            // Room for the backslash, the x, two digits and the ending zero.
            char buf[5];
            std::snprintf(buf, sizeof buf, "\\x%02x", c);
            out += buf;
        }
    }
    return out;
}

bool readFile(const std::string& path, std::vector<uint8_t>& bytes, std::ostream& err) {
    switch (engine::readWholeFile(path, bytes)) {
        case engine::ReadResult::Ok: return true;
        case engine::ReadResult::Missing: err << path << ": no such file\n"; return false;
        case engine::ReadResult::Failed: err << path << ": cannot be read\n"; return false;
    }
    return false;
}

}  // namespace

bool dumpSettings(const std::string& path, std::ostream& out, std::ostream& err) {
    std::vector<uint8_t> bytes;
    if (!readFile(path, bytes, err)) return false;
    const auto entries = engine::decodeSettings(bytes);
    if (!entries) {
        err << path << ": not a settings file, or a damaged one\n";
        return false;
    }
    std::map<std::string, std::string> lines;  // by shown key
    for (const auto& [key, value] : *entries) {
        std::string name, text;
        if (!decipher(key, name)) {
            // A key that fails the round trip is taken as plain text, and its value is shown
            // without an attempt to decipher it.
            lines[printable(key)] = printable(value) + "  [plain]";
        } else if (!decipher(value, text) && !value.empty()) {
            // decipher() also returns false for an empty value, which is no damage: it skips this
            // mark and is shown as empty.
            lines[printable(name)] = printable(value) + "  [does not decipher]";
        } else {
            lines[printable(name)] = printable(text);
        }
    }
    out << "settings " << path << " (" << lines.size() << " entries)\n";
    for (const auto& [key, value] : lines) out << "  " << key << " = " << value << '\n';
    return true;
}

bool dumpShop(const std::string& path, std::ostream& out, std::ostream& err) {
    std::vector<uint8_t> bytes;
    if (!readFile(path, bytes, err)) return false;
    const std::string json = ZQEncryption::decryptString(std::string(bytes.begin(), bytes.end()));
    if (json.empty()) {
        err << path << ": does not decipher (damaged, or written with another key)\n";
        return false;
    }
    rapidjson::Document doc;
    if (doc.Parse(json.c_str(), json.size()).HasParseError()) {
        // The text may be arbitrary bytes here, so it passes through printable() before it reaches
        // the terminal.
        err << path << ": deciphers to text that is not JSON: " << printable(json) << '\n';
        return false;
    }
    rapidjson::StringBuffer buffer;
    rapidjson::PrettyWriter<rapidjson::StringBuffer> writer(buffer);
    writer.SetIndent(' ', 2);
    writer.SetFormatOptions(rapidjson::kFormatSingleLineArray);
    doc.Accept(writer);
    out << "shop " << path << '\n' << buffer.GetString() << '\n';
    return true;
}

}  // namespace store_dump
