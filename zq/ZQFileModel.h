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
// aside as "<name>.bad" so nothing is lost. Saves replace the file atomically, so a crash leaves
// either the old document or the new one. Main thread only.
#include <rapidjson/document.h>

#include <string>

#include "engine/core/Ref.h"

class ZQFileModel : public engine::Ref {
public:
    // Stores the name and loads the file, not enciphered.
    explicit ZQFileModel(const std::string& fileName);
    ~ZQFileModel() override;

    // Loads the file into the document, creating it first when it is missing.
    virtual void preload();
    virtual std::string getFileName() const;
    virtual std::string getFilePath();  // the writable folder followed by the file name

    // Writes the whole document. False (and logged) when it was not written; the file is then
    // unchanged.
    bool save();
    rapidjson::Document::AllocatorType& getAllocator() { return document.GetAllocator(); }
    // The root object.
    rapidjson::Value& getRoot() { return document; }
    const rapidjson::Value& getRoot() const { return document; }

    // Empties the file (an empty file loads as the empty object).
    void clear();
    // The document as compact JSON, into the debug log.
    void printData() const;

    // The document's text as saved (before the cipher); "" when it cannot be written as JSON.
    std::string serialize() const;

protected:
    // For derived models: sets nothing and loads nothing; the derived initialiser sets `fileName`
    // and `encrypted`, then calls preload().
    ZQFileModel();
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

    bool writeBlocked_ = false;
};
