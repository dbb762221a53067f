// corvatta_picture_check FILE...: exits 0 when every picture shows something (PictureContent.h);
// otherwise names each blank or unreadable one on stderr and exits 1.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <vector>

#include "PictureContent.h"
#include "engine/render/Image.h"

int main(int argc, char** argv) {
    // Wrong usage exits with 2, so a script can tell it from a blank picture, which gives 1.
    if (argc < 2) {
        std::fputs("usage: corvatta_picture_check FILE...\n", stderr);
        return 2;
    }
    int failed = 0;
    for (int i = 1; i < argc; ++i) {
        std::ifstream in(argv[i], std::ios::binary);
        // The extra brackets keep this from being parsed as a function declaration. A file that
        // cannot be opened yields no bytes and is reported below.
        const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        engine::Image image;
        // The emptiness test comes first, so the decoder is not called without data.
        if (bytes.empty() || !image.initWithImageData(bytes.data(), bytes.size())) {
            std::fprintf(stderr, "%s: not a picture\n", argv[i]);
            ++failed;
            continue;
        }
        const picture_content::Samples s = picture_content::sample(image);
        if (!picture_content::showsSomething(image)) {
            std::fprintf(stderr, "%s: blank (%zu colours, the commonest on %.1f %%)\n", argv[i], s.colours,
                         100 * s.commonestShare);
            ++failed;
        }
    }
    // The count is reduced to 1 because an exit status may keep only its low eight bits, where 256
    // failures would read as 0.
    return failed ? 1 : 0;
}
