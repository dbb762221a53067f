// The asset generator: reads the manifest and writes every picture, sound, font,
// skeleton descriptor and the shape file it lists into one asset tree.
//
//   corvatta_assetgen --manifest assets/manifest.txt --out build/assets
//                     [--jobs N] [--stamp FILE] [--sheet FILE=prefix,prefix ...]
//                     [--preview FILE=theme,theme ...]
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <set>
#include <sstream>
#include <thread>
#include <vector>

#include "tools/assetgen/ContactSheet.h"
#include "tools/assetgen/Draw.h"
#include "tools/assetgen/Manifest.h"
#include "tools/assetgen/Output.h"
#include "tools/assetgen/Picture.h"
#include "tools/assetgen/Preview.h"
#include "tools/assetgen/ShapeFile.h"
#include "tools/assetgen/Skeletons.h"
#include "tools/assetgen/Sounds.h"

namespace fs = std::filesystem;
using namespace assetgen;

namespace {

struct Options {
    std::string manifest, out, stamp;
    // hardware_concurrency may return 0 when the count is unknown, hence the lower bound of 1.
    unsigned jobs = std::max(1u, std::thread::hardware_concurrency());
    std::vector<std::pair<std::string, std::vector<std::string>>> sheets;    // file -> path prefixes
    std::vector<std::pair<std::string, std::vector<std::string>>> previews;  // file -> themes
};

// Splits at the first '=': "a.png=x,y" becomes the file "a.png" with the items "x" and "y".
// Without a '=' it fails; with nothing after it the list is empty. An empty item, as in "x,,y", is
// kept, and as a path prefix it matches every picture.
bool fileWithList(const std::string& arg, std::vector<std::pair<std::string, std::vector<std::string>>>& into) {
    auto eq = arg.find('=');
    if (eq == std::string::npos) return false;
    std::vector<std::string> items;
    std::stringstream ss(arg.substr(eq + 1));
    for (std::string p; std::getline(ss, p, ',');) items.push_back(p);
    into.push_back({arg.substr(0, eq), items});
    return true;
}

bool parseArgs(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Takes the next argument and moves `i` past it. When there is none it returns false, the
        // flag then matches no later test and the whole command line is rejected.
        auto value = [&](std::string& into) {
            if (i + 1 >= argc) return false;
            into = argv[++i];
            return true;
        };
        std::string v;
        if (a == "--manifest" && value(o.manifest)) continue;
        if (a == "--out" && value(o.out)) continue;
        if (a == "--stamp" && value(o.stamp)) continue;
        if (a == "--jobs" && value(v)) {
            // Text that is not a number reads as 0 and so becomes one job.
            o.jobs = static_cast<unsigned>(std::max(1, std::atoi(v.c_str())));
            continue;
        }
        if (a == "--sheet" && value(v) && fileWithList(v, o.sheets)) continue;
        if (a == "--preview" && value(v) && fileWithList(v, o.previews)) continue;
        return false;
    }
    return !o.manifest.empty() && !o.out.empty();
}

// Copies the font's bytes unchanged. `src` is used as given, so a relative path counts from the
// working directory, not from the output tree.
bool copyFont(const ManifestEntry& e, const std::string& root, std::string& error) {
    std::ifstream in(e.param("src"), std::ios::binary);
    if (!in) {
        error = "font source missing: " + e.param("src") + " (run scripts/setup)";
        return false;
    }
    std::ostringstream data;
    data << in.rdbuf();
    return writeFileAtomic(root + "/" + e.path, data.str(), error);
}

// Sends an entry to its renderer by kind. Any kind not named here is taken for a painter, which is
// why the path check comes last. It runs on several threads at once, so a renderer added here must
// not change shared state without a lock.
bool produce(const ManifestEntry& e, const std::string& root, std::string& error) {
    if (e.kind == "sound") return renderSound(e, root, error);
    if (e.kind == "skeleton") return renderSkeleton(e, root, error);
    if (e.kind == "shapes") return renderShapeFile(e, root, error);
    if (e.kind == "font") return copyFont(e, root, error);
    if (!isPicture(e.path)) {
        error = "a painter draws only .png pictures";
        return false;
    }
    return renderPicture(e, root, error);
}

}  // namespace

int main(int argc, char** argv) {
    Options opt;
    if (!parseArgs(argc, argv, opt)) {
        std::fprintf(stderr,
                     "usage: %s --manifest FILE --out DIR [--jobs N] [--stamp FILE] [--sheet FILE=prefix,...]"
                     " [--preview FILE=theme,...]\n",
                     argv[0]);
        // A wrong command line exits with 2, failures after that with 1, so a calling script can
        // tell them apart.
        return 2;
    }
    std::ifstream in(opt.manifest);
    if (!in) {
        std::fprintf(stderr, "assetgen: cannot read %s\n", opt.manifest.c_str());
        return 1;
    }
    std::string error;
    std::vector<ManifestEntry> entries = readManifest(in, error);
    if (!error.empty()) {
        std::fprintf(stderr, "assetgen: %s: %s\n", opt.manifest.c_str(), error.c_str());
        return 1;
    }
    // Paths must be unique because two workers would otherwise write the same output file.
    std::set<std::string> seen;
    std::map<std::string, std::string> fontSources;  // asset path -> source file
    for (const auto& e : entries) {
        if (!seen.insert(e.path).second) {
            std::fprintf(stderr, "assetgen: line %d: %s is listed twice\n", e.line, e.path.c_str());
            return 1;
        }
        if (e.kind == "font") fontSources[e.path] = e.param("src");
        // Done here, before the workers start, so the font is set by the time pictures are drawn.
        if (e.kind == "font" && e.param("picture") == "1") setPictureFont(e.param("src"));
    }
    // Words on pictures name fonts by their asset path; draw with the source file.
    for (auto& e : entries) {
        // This needs its own pass after the one above, since a picture may be listed before the
        // font it names. It also has to finish before the threads read the entries.
        auto it = e.params.find("font");
        if (it == e.params.end()) continue;
        auto src = fontSources.find(it->second);
        if (src == fontSources.end()) {
            std::fprintf(stderr, "assetgen: line %d: font %s is not in the manifest\n", e.line, it->second.c_str());
            return 1;
        }
        it->second = src->second;
    }

    // Biggest pictures first, so no thread is left with a large one at the end.
    std::vector<const ManifestEntry*> order;
    // Holds pointers into `entries`, which must not grow or be reordered from here on.
    for (const auto& e : entries) order.push_back(&e);
    // A picture weighs its area; other assets, and pictures whose size cannot be told, weigh 0 and
    // go last. A 200 by 100 picture gives 20000. An unknown size is no error at this point.
    auto weight = [](const ManifestEntry* e) {
        double w = 0, h = 0;
        std::string ignored;
        return isPicture(e->path) && pictureSize(*e, w, h, ignored) ? w * h : 0.0;
    };
    // The stable sort keeps manifest order among equal weights.
    std::stable_sort(order.begin(), order.end(), [&](auto a, auto b) { return weight(a) > weight(b); });

    std::atomic<size_t> next{0};
    std::mutex failMutex;
    std::vector<std::string> failures;
    auto work = [&] {
        // Each fetch_add hands out an index once, so no entry is produced twice. A thread stops
        // when its index is past the end.
        for (size_t i; (i = next.fetch_add(1)) < order.size();) {
            std::string err;
            if (!produce(*order[i], opt.out, err)) {
                // A failure is noted and the work goes on, so one run reports all the assets that
                // failed. The lock covers just the shared list.
                std::lock_guard<std::mutex> lock(failMutex);
                failures.push_back("line " + std::to_string(order[i]->line) + ": " + order[i]->path + ": " + err);
            }
        }
    };
    std::vector<std::thread> threads;
    for (unsigned t = 0; t < opt.jobs; ++t) threads.emplace_back(work);
    // The workers refer to locals of main, so they must be joined before any return below. Joining
    // also makes `failures` readable without the lock.
    for (auto& t : threads) t.join();
    if (!failures.empty()) {
        // Workers finish in varying order; sorting the messages as text gives the same report each
        // time.
        std::sort(failures.begin(), failures.end());
        for (const auto& f : failures) std::fprintf(stderr, "assetgen: %s\n", f.c_str());
        return 1;
    }

    for (const auto& [file, prefixes] : opt.sheets) {
        std::vector<std::string> paths;
        // Follows manifest order, and the break keeps a path that matches two prefixes from
        // appearing twice on the sheet.
        for (const auto& e : entries)
            for (const auto& p : prefixes)
                if (isPicture(e.path) && e.path.compare(0, p.size(), p) == 0) {
                    paths.push_back(e.path);
                    break;
                }
        if (!writeContactSheet(opt.out, paths, file, error)) {
            std::fprintf(stderr, "assetgen: %s\n", error.c_str());
            return 1;
        }
    }
    for (const auto& [file, themes] : opt.previews) {
        if (!writePreview(opt.out, themes, file, error)) {
            std::fprintf(stderr, "assetgen: %s\n", error.c_str());
            return 1;
        }
    }
    // Written last, so a run that failed at an earlier step does not touch the stamp.
    if (!opt.stamp.empty() && !writeFileAtomic(opt.stamp, std::to_string(entries.size()) + " assets\n", error)) {
        std::fprintf(stderr, "assetgen: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
