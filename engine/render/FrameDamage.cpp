/*
 * Keeps two lists of draw commands, the last frame's and this frame's, and works out which
 * rectangles have to be redrawn. begin() swaps the lists and empties the new one, add() clips,
 * hashes and appends each command, and damage() pairs equal commands and gathers the boxes of the
 * rest into a few pieces. damage() belongs after the frame's last add() and before the next
 * begin(), since it reads both lists as they stand. finish() sets the flag that lets the next
 * frame compare against this one.
 */
#include "engine/render/FrameDamage.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {

namespace {

// Past this many differences the two lists are taken as unrelated where they differ.
constexpr int kMaxEdits = 256;
// Damage in more pieces than this is gathered into fewer, larger ones.
constexpr size_t kMaxPieces = 8;

// The comparisons are strict, so boxes that only share an edge do not overlap: x 0..10 and x
// 10..15 fail on 10 < 10.
bool overlap(const PixelRect& a, const PixelRect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

bool contains(const PixelRect& outer, const PixelRect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

// An empty box is not ignored here, its corner would stretch the result; add() drops commands with
// empty boxes, so none reach the pieces.
PixelRect unite(const PixelRect& a, const PixelRect& b) {
    const int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    const int x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
    return {x0, y0, x1 - x0, y1 - y0};
}

// Boxes that do not meet give a zero width or height rather than a negative one, so callers test
// the result with empty().
PixelRect clipTo(const PixelRect& a, const PixelRect& b) {
    const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

// Widened before the multiplication, so a large box does not overflow int.
int64_t area(const PixelRect& r) { return static_cast<int64_t>(r.w) * r.h; }

// Whole pixels around a box of the plane, a pixel spare each side (SDL rounds positions either way).
PixelRect outward(double x0, double y0, double x1, double y1, int spare) {
    // Rounds away from the box on each side: x from 10.2 to 20.5 with a spare of 1 gives left 9,
    // right 22, width 13.
    const int left = static_cast<int>(std::floor(x0)) - spare, top = static_cast<int>(std::floor(y0)) - spare;
    const int right = static_cast<int>(std::ceil(x1)) + spare, bottom = static_cast<int>(std::ceil(y1)) + spare;
    return {left, top, right - left, bottom - top};
}

// Takes out the two pieces whose joint box adds the least area, and gives that box.
PixelRect takeClosestTwo(std::vector<PixelRect>& pieces) {
    // Needs at least two pieces; the callers ask only when there are more than kMaxPieces.
    size_t bestI = 0, bestJ = 1;
    int64_t bestGrowth = INT64_MAX;
    for (size_t i = 0; i < pieces.size(); ++i)
        for (size_t j = i + 1; j < pieces.size(); ++j) {
            // The pixels the joint box adds that neither piece had. Two 10x10 boxes side by side
            // add 0; with 80 pixels between them they add 1000 - 200 = 800.
            const int64_t growth = area(unite(pieces[i], pieces[j])) - area(pieces[i]) - area(pieces[j]);
            if (growth < bestGrowth) {
                bestGrowth = growth;
                bestI = i;
                bestJ = j;
            }
        }
    const PixelRect joined = unite(pieces[bestI], pieces[bestJ]);
    // bestJ is the larger index, so it goes first; erasing bestI first would shift the piece bestJ
    // points to.
    pieces.erase(pieces.begin() + static_cast<long>(bestJ));
    pieces.erase(pieces.begin() + static_cast<long>(bestI));
    return joined;
}

// Adds a box to pieces that do not overlap: it takes in every piece it overlaps, again and again
// as it grows.
void addPiece(std::vector<PixelRect>& pieces, PixelRect box) {
    for (size_t i = 0; i < pieces.size();) {
        if (overlap(pieces[i], box)) {
            box = unite(box, pieces[i]);
            // The last piece fills the gap, so the order of the pieces is not kept.
            pieces[i] = pieces.back();
            pieces.pop_back();
            // The grown box may now overlap pieces already passed, so the scan starts over. Each
            // merge removes a piece, so it ends.
            i = 0;
        } else {
            ++i;
        }
    }
    pieces.push_back(box);
}

// Boxes gathered into at most kMaxPieces pieces that do not overlap.
std::vector<PixelRect> gather(const std::vector<PixelRect>& boxes) {
    std::vector<PixelRect> pieces;
    for (const PixelRect& box : boxes) {
        // takeClosestTwo looks at every pair, so the list is held to 32 pieces while boxes come
        // in, and cut down to kMaxPieces only at the end. Each join takes out two pieces and adds
        // one, so both loops end.
        addPiece(pieces, box);
        // The joint box may overlap others: it is added as a new one.
        while (pieces.size() > 4 * kMaxPieces) addPiece(pieces, takeClosestTwo(pieces));
    }
    while (pieces.size() > kMaxPieces) addPiece(pieces, takeClosestTwo(pieces));
    return pieces;
}

// Damage over much of the frame is redrawn as one piece: each command is drawn once.
void joinWhenLarge(std::vector<PixelRect>& pieces, const PixelRect& frame) {
    if (pieces.size() < 2) return;
    int64_t total = 0;
    PixelRect all = pieces[0];
    for (const PixelRect& p : pieces) {
        total += area(p);
        all = unite(all, p);
    }
    // True from two fifths of the frame on: 400,000 pixels of a 1000x1000 frame. The sum counts no
    // pixel twice only because the pieces do not overlap, so they must come from gather().
    if (total * 5 >= area(frame) * 2) pieces.assign(1, all);
}

// Takes the hash so far and returns the next, so calls chain and the order of the fields counts.
uint64_t mix(uint64_t h, const void* data, size_t size) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < size; ++i) h = (h ^ p[i]) * 1099511628211ull;
    return h;
}

// Hashes the raw bytes of the value, so T must have no padding: stray bytes there would make equal
// commands hash differently.
template <class T>
uint64_t mixValue(uint64_t h, const T& value) {
    return mix(h, &value, sizeof value);
}

}  // namespace

void FrameDamage::begin(int frameW, int frameH) {
    // The known flag travels with the list, and the older list's buffers are cleared below and
    // used again.
    std::swap(previous_, current_);
    current_.commands.clear();
    current_.vertices.clear();
    current_.indices.clear();
    current_.covers.clear();
    current_.covering.clear();
    current_.w = frameW;
    current_.h = frameH;
    // Stays false until finish(true); a frame that is never finished makes the next one redraw
    // everything.
    current_.known = false;
}

bool FrameDamage::add(DrawCommand c, const SDL_Vertex* vertices, const int* indices, const PixelRect* covers) {
    const uint32_t vertexCount = c.vertexCount, indexCount = c.indexCount;
    if (c.kind == DrawCommand::Kind::Triangles) {
        if (!vertices || vertexCount == 0 || !indices || indexCount == 0) return false;
        // Bounds all vertices, including any that no index uses, so the box can be too large but
        // not too small.
        float x0 = vertices[0].position.x, x1 = x0, y0 = vertices[0].position.y, y1 = y0;
        for (uint32_t i = 1; i < vertexCount; ++i) {
            x0 = std::min(x0, vertices[i].position.x);
            x1 = std::max(x1, vertices[i].position.x);
            y0 = std::min(y0, vertices[i].position.y);
            y1 = std::max(y1, vertices[i].position.y);
        }
        c.box = outward(x0, y0, x1, y1, 1);
        c.whole = true;  // to be safe
    } else if (c.angle == 0.0) {
        // Added as doubles, so a large position plus a size is not rounded to float before the box
        // is taken.
        c.box = outward(c.dst.x, c.dst.y, static_cast<double>(c.dst.x) + c.dst.w, static_cast<double>(c.dst.y) + c.dst.h,
                        1);
        // SDL's scaled and mirrored copies map the source through the clipped box.
        c.whole = c.kind == DrawCommand::Kind::Copy &&
                  (c.flip != 0 || static_cast<float>(c.src.w) != c.dst.w || static_cast<float>(c.src.h) != c.dst.h);
    } else {
        // Half sizes of the upright box around the turned rectangle: 100x20 turned by 90 degrees
        // has cs near 0 and sn 1, so halfW is about 10 and halfH about 50.
        const double radians = c.angle * 3.14159265358979323846 / 180.0;
        const double cs = std::fabs(std::cos(radians)), sn = std::fabs(std::sin(radians));
        const double halfW = (c.dst.w * cs + c.dst.h * sn) / 2, halfH = (c.dst.w * sn + c.dst.h * cs) / 2;
        const double cx = c.dst.x + c.dst.w / 2.0, cy = c.dst.y + c.dst.h / 2.0;
        c.box = outward(cx - halfW, cy - halfH, cx + halfW, cy + halfH, 2);
        c.whole = true;  // SDL turns through pictures of its own: drawn whole to be safe
    }
    c.box = clipTo(c.box, {0, 0, current_.w, current_.h});
    if (c.clipped) c.box = clipTo(c.box, c.clip);
    // Leaves before anything is appended, so a rejected command puts no vertices, indices or
    // covers in the list.
    if (c.box.empty()) return false;

    // The hash takes in the fields that same() compares. Box and array offsets stay out: the box
    // follows from the other fields, and the offsets depend on what was recorded earlier in the
    // frame.
    uint64_t h = 1469598103934665603ull;
    h = mixValue(h, c.kind);
    h = mixValue(h, c.blend);
    h = mixValue(h, c.texture);
    h = mixValue(h, c.content);
    h = mixValue(h, c.scaleMode);
    h = mix(h, &c.color, sizeof c.color);
    h = mix(h, &c.src, sizeof c.src);
    h = mix(h, &c.dst, sizeof c.dst);
    h = mixValue(h, c.angle);
    h = mixValue(h, c.flip);
    h = mixValue(h, c.clipped);
    // A scissor that is not in use must not make two otherwise equal commands differ.
    if (c.clipped) h = mix(h, &c.clip, sizeof c.clip);
    if (c.kind == DrawCommand::Kind::Triangles) {
        // Offsets are taken before the insert, so they point at this command's first entry. The
        // indices are stored unchanged and count from the command's own first vertex.
        c.firstVertex = static_cast<uint32_t>(current_.vertices.size());
        c.firstIndex = static_cast<uint32_t>(current_.indices.size());
        current_.vertices.insert(current_.vertices.end(), vertices, vertices + vertexCount);
        current_.indices.insert(current_.indices.end(), indices, indices + indexCount);
        h = mix(h, vertices, sizeof(SDL_Vertex) * vertexCount);
        h = mix(h, indices, sizeof(int) * indexCount);
    }
    c.hash = h;
    const uint32_t coverCount = covers ? c.coverCount : 0;
    c.firstCover = static_cast<uint32_t>(current_.covers.size());
    // Counted afresh, because covers that are empty once clipped to the box are left out.
    c.coverCount = 0;
    for (uint32_t i = 0; i < coverCount; ++i) {
        const PixelRect cover = clipTo(covers[i], c.box);
        if (cover.empty()) continue;
        current_.covers.push_back(cover);
        ++c.coverCount;
    }
    // The size before push_back is this command's own index, so this must come first. The indices
    // rise, which the binary search in hiddenOf() relies on.
    if (c.coverCount > 0) current_.covering.push_back(current_.commands.size());
    current_.commands.push_back(c);
    return true;
}

std::vector<PixelRect> FrameDamage::hiddenOf(size_t index, const PixelRect& area) const {
    std::vector<PixelRect> hidden;
    if (current_.commands[index].whole) return hidden;
    // Starts at the first covering command strictly after index, so a command does not hide
    // itself: with covering 2, 5, 9 and index 5 it starts at 9. The boxes returned may overlap one
    // another; outside() copes with that.
    for (auto i = std::upper_bound(current_.covering.begin(), current_.covering.end(), index);
         i != current_.covering.end(); ++i) {
        const DrawCommand& over = current_.commands[*i];
        for (uint32_t k = 0; k < over.coverCount; ++k) {
            const PixelRect r = clipTo(current_.covers[over.firstCover + k], area);
            if (!r.empty()) hidden.push_back(r);
        }
    }
    return hidden;
}

// Cuts the holes out one after another, each from what the earlier ones left. Area 0,0 100x100
// with a hole at 20,30 of 40x50 leaves 100x30 above, 100x20 below, 20x50 left and 40x50 right:
// 8000 pixels, the full 10000 less 2000.
std::vector<PixelRect> outside(const PixelRect& area, const std::vector<PixelRect>& holes) {
    std::vector<PixelRect> left{area}, next;
    for (const PixelRect& hole : holes) {
        next.clear();
        for (const PixelRect& r : left) {
            const PixelRect cut = clipTo(r, hole);
            if (cut.empty()) {
                next.push_back(r);
                continue;
            }
            // What of r lies above, below, left and right of the cut.
            const auto keep = [&next](int x, int y, int w, int h) {
                if (w > 0 && h > 0) next.push_back({x, y, w, h});
            };
            keep(r.x, r.y, r.w, cut.y - r.y);
            keep(r.x, cut.y + cut.h, r.w, r.y + r.h - cut.y - cut.h);
            // The side strips are only as tall as the cut, so they do not overlap the full-width
            // strips above and below.
            keep(r.x, cut.y, cut.x - r.x, cut.h);
            keep(cut.x + cut.w, cut.y, r.x + r.w - cut.x - cut.w, cut.h);
        }
        left.swap(next);
    }
    return left;
}

bool FrameDamage::uses(const SDL_Texture* texture) const {
    // The null check matters: fills carry a null texture and would otherwise match.
    return texture && std::any_of(current_.commands.begin(), current_.commands.end(),
                                  [&](const DrawCommand& c) { return c.texture == texture; });
}

bool FrameDamage::same(const List& a, const DrawCommand& x, const List& b, const DrawCommand& y) {
    auto sameRect = [](const auto& p, const auto& q) { return std::memcmp(&p, &q, sizeof p) == 0; };
    // The hash rejects most differing commands cheaply; the fields are still compared, so a hash
    // collision cannot pass as equal.
    if (x.hash != y.hash || x.kind != y.kind || x.blend != y.blend || x.texture != y.texture ||
        x.content != y.content || x.scaleMode != y.scaleMode || x.angle != y.angle || x.flip != y.flip ||
        x.clipped != y.clipped || !sameRect(x.color, y.color) || !sameRect(x.src, y.src) || !sameRect(x.dst, y.dst))
        return false;
    // A picture whose pixels have no name may have changed.
    if (x.texture && x.content == 0) return false;
    if (x.clipped && !sameRect(x.clip, y.clip)) return false;
    if (x.kind != DrawCommand::Kind::Triangles) return true;
    // The counts are compared first, since they set how many bytes memcmp reads from both lists.
    // Offsets hold only within their own list: x goes with a, y with b.
    return x.vertexCount == y.vertexCount && x.indexCount == y.indexCount &&
           std::memcmp(a.vertices.data() + x.firstVertex, b.vertices.data() + y.firstVertex,
                       sizeof(SDL_Vertex) * x.vertexCount) == 0 &&
           std::memcmp(a.indices.data() + x.firstIndex, b.indices.data() + y.firstIndex, sizeof(int) * x.indexCount) ==
               0;
}

void FrameDamage::match(std::vector<bool>& previousMatched, std::vector<bool>& currentMatched) const {
    const std::vector<DrawCommand>& a = previous_.commands;
    const std::vector<DrawCommand>& b = current_.commands;
    previousMatched.assign(a.size(), false);
    currentMatched.assign(b.size(), false);
    auto equal = [&](size_t i, size_t j) { return same(previous_, a[i], current_, b[j]); };
    auto pair = [&](size_t i, size_t j) {
        previousMatched[i] = true;
        currentMatched[j] = true;
    };
    // The common start and end, then the fewest differences between what is left (Myers).
    size_t start = 0;
    while (start < a.size() && start < b.size() && equal(start, start)) pair(start, start), ++start;
    size_t endA = a.size(), endB = b.size();
    while (endA > start && endB > start && equal(endA - 1, endB - 1)) pair(--endA, --endB);
    const int n = static_cast<int>(endA - start), m = static_cast<int>(endB - start);
    // One side is used up, so what remains on the other has no partner. A B C D against A C D
    // pairs A at the start and C D at the end, leaving B alone.
    if (n == 0 || m == 0) return;
    // n + m edits are enough for any two lists (drop all, add all), so the search can fail only
    // when kMaxEdits is the smaller.
    const int maxEdits = std::min(n + m, kMaxEdits);
    // furthest[k]: the furthest x reached on diagonal k (x - y = k); trace[d] is it after d edits,
    // diagonals -d..d.
    std::vector<int> furthest(2 * static_cast<size_t>(maxEdits) + 3, 0);
    // Diagonal 0 sits at mid. The two extra slots let k - 1 and k + 1 be read at the outermost
    // diagonals.
    const int mid = maxEdits + 1;
    std::vector<std::vector<int>> trace;
    for (int d = 0; d <= maxEdits; ++d) {
        // After d edits only diagonals of d's parity can be reached, so the neighbours read below
        // still hold the values of d - 1 and one array is enough.
        for (int k = -d; k <= d; k += 2) {
            // Coming from k + 1 keeps x and skips a command of this frame; coming from k - 1 skips
            // one of the last frame. A tie takes k - 1, which gets one further.
            int x = (k == -d || (k != d && furthest[mid + k - 1] < furthest[mid + k + 1])) ? furthest[mid + k + 1]
                                                                                             : furthest[mid + k - 1] + 1;
            int y = x - k;
            while (x < n && y < m && equal(start + x, start + y)) ++x, ++y;
            furthest[mid + k] = x;
            if (x < n || y < m) continue;
            // Found: back along the path, pairing the diagonal runs.
            trace.emplace_back(furthest.begin() + mid - d, furthest.begin() + mid + d + 1);
            for (int e = d; e > 0; --e) {
                const std::vector<int>& before = trace[static_cast<size_t>(e - 1)];  // diagonals -(e-1)..e-1
                auto at = [&](int diagonal) { return before[static_cast<size_t>(diagonal + e - 1)]; };
                const int diagonal = x - y;
                // Must make the same choice as the forward search, ties included, or the walk
                // leaves the path that was found.
                const bool down = diagonal == -e || (diagonal != e && at(diagonal - 1) < at(diagonal + 1));
                const int fromDiagonal = down ? diagonal + 1 : diagonal - 1;
                const int fromX = at(fromDiagonal), fromY = fromX - fromDiagonal;
                while (x > fromX && y > fromY) --x, --y, pair(start + x, start + y);
                // The step left after the diagonal run is the edit itself; it is jumped over and
                // its command stays unmatched.
                x = fromX;
                y = fromY;
            }
            while (x > 0 && y > 0) --x, --y, pair(start + x, start + y);
            return;
        }
        // Slice d holds 2d + 1 entries, so a search that runs to 256 edits keeps 257 * 257 = 66049
        // ints.
        trace.emplace_back(furthest.begin() + mid - d, furthest.begin() + mid + d + 1);
    }
    // Too different: nothing in between has a partner.
}

std::vector<PixelRect> FrameDamage::damage() const {
    const PixelRect frame{0, 0, current_.w, current_.h};
    if (!previous_.known || previous_.w != current_.w || previous_.h != current_.h) return {frame};
    std::vector<bool> previousMatched, currentMatched;
    match(previousMatched, currentMatched);
    std::vector<PixelRect> boxes;
    // Both lists count: a picture moved from x 10 to x 50 must be cleared at its old box and drawn
    // at its new one.
    for (size_t i = 0; i < previous_.commands.size(); ++i)
        if (!previousMatched[i]) boxes.push_back(previous_.commands[i].box);
    for (size_t i = 0; i < current_.commands.size(); ++i)
        if (!currentMatched[i]) boxes.push_back(current_.commands[i].box);
    std::vector<PixelRect> pieces = gather(boxes);
    // A command drawn whole that touches the damage brings its whole box in, within one piece.
    for (bool grown = !pieces.empty(); grown;) {
        // Repeated each round, as the boxes taken in may carry the damage past the limit.
        joinWhenLarge(pieces, frame);
        grown = false;
        for (const DrawCommand& c : current_.commands) {
            if (!c.whole) continue;
            bool touches = false, inside = false;
            for (const PixelRect& p : pieces) {
                touches = touches || overlap(c.box, p);
                // One piece must hold the whole box; lying across two pieces is not enough.
                inside = inside || contains(p, c.box);
            }
            if (touches && !inside) {
                // The pieces may overlap from here until gather() below. A box taken in stays
                // within one piece, because joining only enlarges pieces, so the loop ends.
                pieces.push_back(c.box);
                grown = true;
            }
        }
        if (grown) pieces = gather(pieces);
    }
    return pieces;
}

// Sets the flag on current_, which the next begin() turns into previous_; forget() clears it on
// previous_, so it acts on the list that begin() has already swapped in.
void FrameDamage::finish(bool known) { current_.known = known; }

}  // namespace engine
