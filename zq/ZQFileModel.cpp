/*
 * Keeps a JSON object in memory in step with a file. Loading takes the file's bytes through the
 * optional decipher, a depth-limited parse and the isReadable() check, and a failure at one of
 * these steps leaves an empty object. Saving runs the other way: serialize(), the optional cipher,
 * then submit(), which hands the bytes to the writer. save() and clear() share submit() and the
 * writeBlocked_ flag, so neither touches a damaged file that could not be moved aside.
 */
#include "zq/ZQFileModel.h"

#include <rapidjson/memorystream.h>
#include <rapidjson/reader.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cstdint>
#include <vector>

#include "engine/core/Log.h"
#include "engine/services/AtomicFile.h"
#include "engine/services/FileUtils.h"
#include "zq/ZQEncryption.h"

namespace {

using engine::BackgroundFileWriter;
using rapidjson::Document;
using rapidjson::SizeType;

// Deeper nesting than any model needs; refusing it keeps a damaged file from exhausting the stack.
constexpr int kMaxDepth = 256;

// Builds the document from the reader's events, refusing nesting deeper than kMaxDepth.
class DepthLimitedBuilder {
public:
    explicit DepthLimitedBuilder(Document& document) : d_(document) {}

    bool Null() { return d_.Null(); }
    bool Bool(bool b) { return d_.Bool(b); }
    bool Int(int i) { return d_.Int(i); }
    bool Uint(unsigned u) { return d_.Uint(u); }
    bool Int64(int64_t i) { return d_.Int64(i); }
    bool Uint64(uint64_t u) { return d_.Uint64(u); }
    bool Double(double v) { return d_.Double(v); }
    bool RawNumber(const char* s, SizeType n, bool copy) { return d_.RawNumber(s, n, copy); }
    bool String(const char* s, SizeType n, bool copy) { return d_.String(s, n, copy); }
    bool Key(const char* s, SizeType n, bool copy) { return d_.Key(s, n, copy); }
    // Counts before passing the event on, so 256 nested containers are accepted and the 257th
    // returns false, which makes the reader stop with an error. The count is not wound back then;
    // each parse uses a new builder.
    bool StartObject() { return ++depth_ <= kMaxDepth && d_.StartObject(); }
    bool EndObject(SizeType members) { --depth_; return d_.EndObject(members); }
    bool StartArray() { return ++depth_ <= kMaxDepth && d_.StartArray(); }
    bool EndArray(SizeType elements) { --depth_; return d_.EndArray(elements); }

private:
    Document& d_;
    int depth_ = 0;
};

}  // namespace

ZQFileModel::ZQFileModel() : ZQFileModel(BackgroundFileWriter::WriteFn{}) {}

ZQFileModel::ZQFileModel(BackgroundFileWriter::WriteFn write) : writer_(std::move(write)) {
    // A new rapidjson document is null; made an object, it can take members before anything is
    // loaded.
    document.SetObject();
}

// Virtual calls made while this constructor runs reach this class's own preload() and
// isReadable(), not a derived override. A derived model with its own check uses the protected
// constructor instead.
ZQFileModel::ZQFileModel(const std::string& name) : ZQFileModel() {
    fileName = name;
    encrypted = false;
    preload();
}

// The writer, destroyed first, writes what is still queued before it stops.
ZQFileModel::~ZQFileModel() = default;

std::string ZQFileModel::getFileName() const { return fileName; }

std::string ZQFileModel::getFilePath() { return engine::FileUtils::getInstance().getWritablePath() + fileName; }

void ZQFileModel::preload() {
    flush();  // never read a file this model is still writing
    if (fileName.empty()) {
        ENGINE_LOG_DEBUG("Yo forgot to set file name");
        return;
    }
    const std::string path = getFilePath();
    std::vector<uint8_t> bytes;
    const engine::ReadResult read = engine::readWholeFile(path, bytes);
    if (read == engine::ReadResult::Missing) {
        // The new object is saved without asking isReadable(), so a derived model must cope with a
        // root that has no members.
        document.SetObject();
        save();
        return;
    }
    if (read == engine::ReadResult::Ok) {
        std::string text(bytes.begin(), bytes.end());
        // Text that does not decipher comes back empty, which the parser rejects, so a bad cipher
        // ends on the same path as bad JSON.
        if (encrypted) text = ZQEncryption::decryptString(text);
        if (parse(text) && isReadable(document)) return;
    }
    ENGINE_LOG_DEBUG("invalida data");
    // A file of zero bytes, such as clear() leaves, does not count as damage and stays where it
    // is. A failed read does count, whatever bytes arrived.
    if (read == engine::ReadResult::Failed || !bytes.empty()) keepDamagedFile(path);
    // Needed even when the JSON was valid: parse() has already swapped the new content in by the
    // time isReadable() turns it down.
    document.SetObject();
}

bool ZQFileModel::parse(const std::string& text) {
    // MemoryStream reports its end as a zero character, so {} followed by a zero byte and more
    // text would otherwise pass as a complete document.
    if (text.find('\0') != std::string::npos) return false;
    bool ok = false;
    auto build = [&](Document& d) {
        DepthLimitedBuilder builder(d);
        rapidjson::MemoryStream stream(text.data(), text.size());
        rapidjson::Reader reader;
        // Full precision: every number reads back as the very double that was saved.
        constexpr unsigned kFlags = rapidjson::kParseIterativeFlag | rapidjson::kParseFullPrecisionFlag;
        ok = !reader.Parse<kFlags>(stream, builder).IsError();
        return ok;
    };
    // Parsing fills a separate document, so a failure leaves the current one as it was. Swap
    // exchanges the allocators along with the values, so references to members or to
    // getAllocator() taken before a successful load are no longer valid after it.
    Document parsed;
    parsed.Populate(build);
    if (!ok || !parsed.IsObject()) return false;
    document.Swap(parsed);
    return true;
}

void ZQFileModel::keepDamagedFile(const std::string& path) {
    std::string bad;
    if (engine::keepDamagedCopy(path, &bad)) {
        ENGINE_LOG_WARN("%s is damaged; kept as %s, starting empty", path.c_str(), bad.c_str());
        return;
    }
    ENGINE_LOG_ERROR("%s is damaged and cannot be moved aside; it will not be overwritten", path.c_str());
    // Nothing resets this flag, so saving stays refused for the rest of the model's life, even if
    // preload() runs again.
    writeBlocked_ = true;
}

std::string ZQFileModel::serialize() const {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer, rapidjson::UTF8<>, rapidjson::ASCII<>> writer(buffer);
    if (!document.Accept(writer)) return "";  // a string that is not UTF-8, or a number that is not finite
    return std::string(buffer.GetString(), buffer.GetSize());
}

bool ZQFileModel::save() {
    if (fileName.empty()) {
        ENGINE_LOG_DEBUG("Yo forgot to set file name");
        return false;
    }
    const std::string path = getFilePath();
    if (writeBlocked_) {
        ENGINE_LOG_ERROR("%s not saved: the damaged file there could not be moved aside", path.c_str());
        return false;
    }
    // Even an empty object gives {}, so an empty string can only mean failure. The test comes
    // before the cipher, which turns {} into 16 letters.
    std::string text = serialize();
    if (text.empty()) {
        ENGINE_LOG_ERROR("%s not saved: the document cannot be written as JSON", path.c_str());
        return false;
    }
    if (encrypted) text = ZQEncryption::encryptString(text);
    return submit(path, std::vector<uint8_t>(text.begin(), text.end()));
}

bool ZQFileModel::submit(const std::string& path, std::vector<uint8_t> bytes) {
    if (writer_.submit(path, std::move(bytes))) return true;
    ENGINE_LOG_ERROR("%s not saved: its writer has stopped", path.c_str());
    return false;
}

bool ZQFileModel::flush() { return writer_.wait(); }

// The document in memory is not changed, so a later save() writes its content back to the file.
void ZQFileModel::clear() {
    if (fileName.empty() || writeBlocked_) return;
    submit(getFilePath(), {});  // behind any queued save, which it replaces
}

void ZQFileModel::printData() const { ENGINE_LOG_DEBUG("%s: %s", fileName.c_str(), serialize().c_str()); }
