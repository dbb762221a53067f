#pragma once
// A picture in memory: RGBA bytes, rows from the top. Decodes what SDL_image reads and writes PNG.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Types.h"

struct SDL_Surface;

namespace engine {

class Image {
public:
    Image() = default;
    Image(int width, int height);  // transparent black

    // PNG, JPEG and the other formats SDL_image knows. False (and an empty image) when undecodable.
    bool initWithImageData(const uint8_t* data, size_t size);
    // Looks the file up through the search paths. False when missing or undecodable.
    bool initWithImageFile(const std::string& path);

    int getWidth() const { return width_; }
    int getHeight() const { return height_; }
    bool empty() const { return width_ == 0 || height_ == 0; }
    const std::vector<uint8_t>& getData() const { return rgba_; }
    std::vector<uint8_t>& getData() { return rgba_; }

    // (0, 0) is the top-left pixel; outside the picture: transparent black.
    Color4B getPixel(int x, int y) const;
    void setPixel(int x, int y, const Color4B& c);
    void flipVertically();

    std::vector<uint8_t> encodePNG() const;
    // Writes a PNG with alpha atomically (temporary file, flush, rename). False when it failed.
    bool saveToFile(const std::string& path) const;

    // Copies between images and 32-bit surfaces of the renderer's pixel format.
    static Image fromSurface(SDL_Surface* surface);
    SDL_Surface* createSurface() const;  // the caller frees it; nullptr for an empty image

private:
    int width_ = 0, height_ = 0;
    std::vector<uint8_t> rgba_;
};

// Decodes image bytes into a new surface of the renderer's pixel format (nullptr when undecodable).
SDL_Surface* decodeToSurface(const uint8_t* data, size_t size);
// The same for a file, looked up through the search paths (nullptr when missing or undecodable).
// Given a size smaller than the file's (w and h both set), the picture is shrunk to it as it is
// decoded (see shrinkPicture), on the thread that decodes it.
SDL_Surface* decodeFileToSurface(const std::string& path, int w = 0, int h = 0);
// How many times decodeFileToSurface has decoded a file in this process, on any thread.
uint64_t filesDecoded();
// The pixel format of every surface and texture of the drawing layer.
uint32_t renderPixelFormat();

}  // namespace engine
