#pragma once
// One TTF or OTF font at one pixel size, with its glyphs rendered once into atlas pages that all
// faces share.
// Faces are cached for the process; a font that cannot be opened falls back to the default face
// (logged once, recorded as an asset miss). Each font file is opened once and shared by the faces
// of all its sizes; only the glyphs a text uses are rendered.
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Ref.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

class Texture2D;
struct FontFile;

struct Glyph {
    int page = -1;         // atlas page; -1: nothing to draw (a space)
    int x = 0, y = 0;      // in the page, pixels
    int w = 0, h = 0;      // bitmap size, pixels
    int offsetX = 0;       // bitmap left edge from the pen position
    int advance = 0;       // pen movement, pixels
};

class FontFace {
public:
    // The face for a font file (through the search paths, or an absolute path) at a size in
    // pixels; the default face when the file is missing or unreadable; nullptr only when not even
    // the default face can be opened.
    static FontFace* get(const std::string& fontFile, int pixelSize);
    // Reads and opens a font file ahead of its first label, so that label costs no file read or
    // parse at any size; false when the file cannot be opened.
    static bool preload(const std::string& fontFile);
    // The bundled default face: "fonts/NotoSans-Regular.ttf" in the assets, else a system one.
    static std::string defaultFontPath();

    int pixelSize() const { return pixelSize_; }
    int lineSkip() const { return lineSkip_; }  // default distance between lines
    int height() const { return height_; }      // a glyph bitmap's height (ascent + descent)
    int ascent() const { return ascent_; }
    const Glyph& glyph(char32_t cp);
    int kerning(char32_t left, char32_t right) const;
    // An atlas page; pages are shared by every face. nullptr for an index past the last page.
    static Texture2D* page(int index);

private:
    FontFace() = default;
    static FontFace* open(const std::string& path, int pixelSize);
    static FontFile* openFile(const std::string& path, int pixelSize);
    TTF_Font* font() const;  // the shared file, set to this face's size

    FontFile* file_ = nullptr;  // shared with the other sizes of the file
    int pixelSize_ = 0, lineSkip_ = 0, height_ = 0, ascent_ = 0;
    bool kerning_ = false;
    std::unordered_map<char32_t, Glyph> glyphs_;
};

}  // namespace engine
