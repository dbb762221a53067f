#pragma once
// One JSON document kept in memory and mirrored to one file in the writable folder, optionally
// enciphered with ZQEncryption (the shop file is).
//
// The file holds the document as compact JSON with every non-ASCII character written as a \uXXXX
// escape, so the cipher (ASCII only) never loses it; when `encrypted`, the file holds the cipher
// text of that JSON instead. A missing file is created holding the empty object.
//
// A file that cannot be read, deciphered or parsed, whose root is not an object, or that a derived
// model finds wrongly typed (isReadable) loads as the empty object; the file itself is first moved
// aside as "<name>.bad" (a later one as "<name>.bad.2" and on) so nothing is lost. Numbers read back
// exactly as they were saved.
//
// save() encodes the document on the calling thread and hands the bytes to the model's writer
// thread, which replaces the file atomically (a crash leaves either the old document or the new
// one); the caller never waits for the disk. A save queued but not yet written is replaced by a
// newer one, so only the latest document reaches the disk. A write that fails is tried again until
// it lands or a newer save replaces it. clear() goes through the same writer,
// so it keeps its order with the saves. flush() waits for the disk; loading flushes first, and the
// destructor writes what is still queued. Main thread only.
#include <rapidjson/document.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/services/AtomicFile.h"

class ZQFileModel : public engine::Ref {
public:
    // Stores the name and loads the file, not enciphered.
    explicit ZQFileModel(const std::string& fileName);
    ~ZQFileModel() override;

    // Loads the file into the document, creating it first when it is missing.
    virtual void preload();
    virtual std::string getFileName() const;
    virtual std::string getFilePath();  // the writable folder followed by the file name

    // Queues the whole document for writing. False (and logged) when nothing could be queued: no
    // file name, a damaged file that could not be moved aside, or a document that cannot be
    // written as JSON; the file is then unchanged. A write that fails later on the writer thread is
    // logged there and tried again until it lands.
    bool save();
    // Waits until the file holds the last document saved (or the emptying of clear()), trying a
    // failed write once more. False when that write failed.
    bool flush();
    rapidjson::Document::AllocatorType& getAllocator() { return document.GetAllocator(); }
    // The root object.
    rapidjson::Value& getRoot() { return document; }
    const rapidjson::Value& getRoot() const { return document; }

    // Empties the file (an empty file loads as the empty object), after any save queued before.
    void clear();
    // The document as compact JSON, into the debug log.
    void printData() const;

    // The document's text as saved (before the cipher); "" when it cannot be written as JSON.
    std::string serialize() const;

protected:
    // For derived models: sets nothing and loads nothing; the derived initialiser sets `fileName`
    // and `encrypted`, then calls preload().
    ZQFileModel();
    // As above, with the writer's disk replaced (tests); an empty function writes the real file.
    explicit ZQFileModel(engine::BackgroundFileWriter::WriteFn write);
    // Whether a parsed root object has the members the model expects, each of the right type. A
    // document that is not readable is treated like a damaged file.
    virtual bool isReadable(const rapidjson::Value& root) const { return true; }

    rapidjson::Document document;
    std::string fileName;
    bool encrypted = false;

private:
    // Parses `text` into the document; false when it is not a JSON object.
    bool parse(const std::string& text);
    // Moves a damaged file aside; when that fails the file is never overwritten.
    void keepDamagedFile(const std::string& path);

    // Hands `bytes` to the writer; false (and logged) when it refuses them.
    bool submit(const std::string& path, std::vector<uint8_t> bytes);

    bool writeBlocked_ = false;
    engine::BackgroundFileWriter writer_;  // last member: stopped before the rest is destroyed
};
