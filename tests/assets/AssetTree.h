#pragma once
// Access to the generated asset tree and its manifest for the asset tests.
#include <SDL_image.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "tools/assetgen/Manifest.h"

namespace assettest {

inline std::string assetRoot() { return CORVATTA_ASSET_DIR; }

// The expanded manifest; empty with `error` set when it cannot be read.
inline const std::vector<assetgen::ManifestEntry>& manifest(std::string* error = nullptr) {
    static std::string readError;
    static const std::vector<assetgen::ManifestEntry> entries = [] {
        std::ifstream in(CORVATTA_ASSET_MANIFEST);
        if (!in) {
            readError = "cannot open " + std::string(CORVATTA_ASSET_MANIFEST);
            return std::vector<assetgen::ManifestEntry>{};
        }
        return assetgen::readManifest(in, readError);
    }();
    if (error) *error = readError;
    return entries;
}

inline bool listed(const std::string& path) {
    for (const auto& e : manifest())
        if (e.path == path) return true;
    return false;
}

inline std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A decoded picture whose alpha can be sampled at fractions of its size.
class Picture {
public:
    explicit Picture(const std::string& path) {
        SDL_Surface* raw = IMG_Load(path.c_str());
        if (raw) {
            surface_.reset(SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0));
            SDL_FreeSurface(raw);
        }
    }
    bool ok() const { return surface_ != nullptr; }
    int width() const { return surface_ ? surface_->w : 0; }
    int height() const { return surface_ ? surface_->h : 0; }
    // Alpha (0..255) at (u, v) in 0..1 from the top left; 0 outside the picture.
    int alphaAt(double u, double v) const { return channelAt(u, v, 3); }
    // The darkest of red, green and blue at (u, v); 0 outside the picture.
    int darkestAt(double u, double v) const {
        return std::min({channelAt(u, v, 0), channelAt(u, v, 1), channelAt(u, v, 2)});
    }

private:
    int channelAt(double u, double v, int channel) const {
        if (!surface_) return 0;
        int x = static_cast<int>(u * surface_->w), y = static_cast<int>(v * surface_->h);
        if (x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return 0;
        const auto* row = static_cast<const unsigned char*>(surface_->pixels) + y * surface_->pitch;
        return row[x * 4 + channel];
    }
    struct Free {
        void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
    };
    std::unique_ptr<SDL_Surface, Free> surface_;
};

}  // namespace assettest
