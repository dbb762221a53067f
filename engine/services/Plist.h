#pragma once
// XML property lists (the format of the physics shape file) as a tree of values.
//
// A dictionary keeps its entries in file order, duplicates included. Lookups on a value of the
// wrong type answer an empty value, so chains like value["bodies"]["net"]["fixtures"] are safe.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Types.h"

namespace engine {

class PlistValue {
public:
    enum class Type { None, Dict, Array, String, Integer, Real, Bool };

    PlistValue() = default;
    static PlistValue makeDict() { return PlistValue(Type::Dict); }
    static PlistValue makeArray() { return PlistValue(Type::Array); }
    static PlistValue makeString(std::string s);
    static PlistValue makeInteger(int64_t v);
    static PlistValue makeReal(double v);
    static PlistValue makeBool(bool v);

    Type type() const { return type_; }
    bool isNone() const { return type_ == Type::None; }
    bool isDict() const { return type_ == Type::Dict; }
    bool isArray() const { return type_ == Type::Array; }
    bool isString() const { return type_ == Type::String; }
    bool isNumber() const { return type_ == Type::Integer || type_ == Type::Real; }

    // Scalars; numbers convert between integer and real, anything else gives the default.
    const std::string& asString() const;  // "" unless a string
    // A real is cut toward zero; one that is not a number or lies outside the 64-bit range gives
    // the default.
    int64_t asInteger(int64_t defaultValue = 0) const;
    double asReal(double defaultValue = 0.0) const;
    bool asBool(bool defaultValue = false) const;

    // Dictionaries: the first entry named `key`, or an empty value.
    const PlistValue& operator[](std::string_view key) const;
    bool contains(std::string_view key) const;
    // Arrays: the element at `index`, or an empty value.
    const PlistValue& operator[](size_t index) const;
    // Entries of a dictionary or elements of an array; 0 for scalars.
    size_t size() const { return items_.size(); }
    const std::vector<PlistValue>& items() const { return items_; }
    const std::string& keyAt(size_t index) const;  // dictionaries

    void append(PlistValue v);                  // arrays
    void insert(std::string key, PlistValue v);  // dictionaries (appends)

private:
    explicit PlistValue(Type t) : type_(t) {}

    Type type_ = Type::None;
    std::string string_;
    double real_ = 0.0;
    int64_t integer_ = 0;
    bool bool_ = false;
    std::vector<std::string> keys_;  // dictionaries: keys_[i] names items_[i]
    std::vector<PlistValue> items_;
};

// An empty value (and a warning) when the text is not a well-formed property list.
PlistValue parsePlistString(std::string_view xml);
// Reads through FileUtils; an empty value when the file is missing or malformed.
PlistValue parsePlistFile(const std::string& path);

// "{x,y}" and "{{x,y},{w,h}}", blanks allowed. False (and `out` untouched) when malformed.
bool parsePlistPoint(std::string_view text, Vec2& out);
bool parsePlistRect(std::string_view text, Rect& out);
// The same, with zero for malformed text.
Vec2 pointFromString(std::string_view text);
Rect rectFromString(std::string_view text);

}  // namespace engine
