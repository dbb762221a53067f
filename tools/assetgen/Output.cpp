/*
 * Writes generated files so that a reader sees either the old file or the complete new one. Both
 * public writers go through writeAtomic, which creates the folders, lets a callback fill a
 * temporary file, closes it and renames it over the target. Pictures are first converted from
 * cairo's pixel format into a packed buffer that libpng reads row by row. Failures come back as
 * false with a message in `error`.
 */
#include "tools/assetgen/Output.h"

#include <png.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace assetgen {

namespace fs = std::filesystem;

namespace {

// Unique per process and thread, so two generators on one tree never share a temporary.
std::string tempName(const std::string& path) {
    // The suffix follows the whole path, so the temporary sits in the target's folder and the
    // rename stays within one file system.
    return path + ".tmp" + std::to_string(getpid()) + "-" +
           std::to_string(std::hash<std::thread::id>{}(std::this_thread::get_id()) % 100000);
}

bool finish(const std::string& tmp, const std::string& path, std::string& error) {
    std::error_code ec;
    fs::rename(tmp, path, ec);
    if (ec) {
        // The message is built before the clean-up, because fs::remove overwrites ec.
        error = "cannot rename " + tmp + ": " + ec.message();
        fs::remove(tmp, ec);
        return false;
    }
    return true;
}

// libpng reports errors by longjmp; nothing here lives across it but plain values.
bool encodeRgba(FILE* f, int w, int h, const unsigned char* rgba) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    // An error in a later png call jumps back here with a non-zero value. `info` is set before
    // setjmp and not changed after, so it can still be used for the clean-up.
    if (!info || setjmp(png_jmpbuf(png)) != 0) {
        png_destroy_write_struct(&png, info ? &info : nullptr);
        return false;
    }
    png_init_io(png, f);
    png_set_compression_level(png, 3);  // fast; the files are build outputs
    png_set_IHDR(png, info, w, h, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    // Rows are packed with no padding. The cast comes first so that the offset is computed in
    // size_t and not in int.
    for (int y = 0; y < h; ++y) png_write_row(png, rgba + static_cast<size_t>(y) * w * 4);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

// Writes through a temporary file that replaces `path` only when complete.
template <typename WriteFn>
bool writeAtomic(const std::string& path, std::string& error, WriteFn write) {
    if (!makeParents(path, error)) return false;
    std::string tmp = tempName(path);
    FILE* f = std::fopen(tmp.c_str(), "wb");
    if (!f) {
        error = "cannot write " + tmp + ": " + std::strerror(errno);
        return false;
    }
    bool ok = write(f);
    // fclose stands on the left so that it runs even when the write failed. It also flushes
    // buffered data, so a full disk may show up only here.
    ok = std::fclose(f) == 0 && ok;
    if (!ok) {
        error = "cannot write " + path;
        std::remove(tmp.c_str());
        return false;
    }
    return finish(tmp, path, error);
}

}  // namespace

bool makeParents(const std::string& path, std::string& error) {
    std::error_code ec;
    fs::path parent = fs::path(path).parent_path();
    // A bare file name has no parent and needs no folder; ec then stays clear and the result is
    // true. Folders that already exist are not an error.
    if (!parent.empty()) fs::create_directories(parent, ec);
    if (ec) error = "cannot create " + parent.string() + ": " + ec.message();
    return !ec;
}

// The element size is 1, so fwrite's result is a byte count. Empty data gives 0 == 0 and writes an
// empty file.
bool writeFileAtomic(const std::string& path, const std::string& data, std::string& error) {
    return writeAtomic(path, error,
                       [&](FILE* f) { return std::fwrite(data.data(), 1, data.size(), f) == data.size(); });
}

bool writePng(cairo_surface_t* surface, const std::string& path, std::string& error) {
    // Cairo may hold back drawing; the flush must come before the pixels are read directly.
    cairo_surface_flush(surface);
    const int w = cairo_image_surface_get_width(surface), h = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    if (!data || w <= 0 || h <= 0) {
        error = "empty picture for " + path;
        return false;
    }
    // cairo keeps premultiplied native-endian ARGB; PNG wants straight RGBA.
    std::vector<unsigned char> rgba(static_cast<size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y) {
        // Cairo's rows are `stride` bytes apart, which can be more than w * 4, while the output
        // rows are packed.
        const uint32_t* row = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride);
        unsigned char* out = rgba.data() + static_cast<size_t>(y) * w * 4;
        for (int x = 0; x < w; ++x) {
            uint32_t p = row[x];
            unsigned a = p >> 24, r = (p >> 16) & 255, g = (p >> 8) & 255, b = p & 255;
            // Divides the alpha back out, rounding to nearest: a = 128 and r = 64 give (16320 +
            // 64) / 128 = 128. Alpha 0 is left out to avoid dividing by zero, and 255 needs no
            // change.
            if (a > 0 && a < 255) {
                r = (r * 255 + a / 2) / a;
                g = (g * 255 + a / 2) / a;
                b = (b * 255 + a / 2) / a;
            }
            // A channel larger than its alpha would come out above 255 and wrap in the cast: r =
            // 200 with a = 100 gives 510, held at 255.
            out[4 * x] = static_cast<unsigned char>(r > 255 ? 255 : r);
            out[4 * x + 1] = static_cast<unsigned char>(g > 255 ? 255 : g);
            out[4 * x + 2] = static_cast<unsigned char>(b > 255 ? 255 : b);
            out[4 * x + 3] = static_cast<unsigned char>(a);
        }
    }
    return writeAtomic(path, error, [&](FILE* f) { return encodeRgba(f, w, h, rgba.data()); });
}

}  // namespace assetgen
