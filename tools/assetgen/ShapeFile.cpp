// The physics shape file: a property list of bodies made of convex polygons, in
// the layout of the common physics-editor export that the game's loader reads.
#include "tools/assetgen/ShapeFile.h"

#include <algorithm>
#include <cstdio>
#include <sstream>

#include "tools/assetgen/Geometry.h"
#include "tools/assetgen/Output.h"

namespace assetgen {

namespace {

std::string point(double x, double y) {
    char buf[64];
    // Two decimals fix the precision of the file, so corners closer than about a hundredth of a
    // pixel may be written as the same point.
    std::snprintf(buf, sizeof buf, "{%.2f,%.2f}", x, y);
    return buf;
}

// Picture points (y down, origin top left) to shape-file pixels (y up, origin at the centre).
Polygon toShapeSpace(const Polygon& poly, double w, double h) {
    // For a 100 by 100 picture the top left corner (0, 0) becomes (-50, 50) before the pixel
    // factor is applied.
    Polygon out;
    for (const Vec& p : poly)
        out.push_back({(p.x - w / 2) * kShapePixelsPerPoint, (h / 2 - p.y) * kShapePixelsPerPoint});
    // Counter-clockwise, as the physics library prefers.
    double area = 0;
    // Sums twice the signed area, with the modulo closing the loop from the last corner to the
    // first. This has to run on the converted points, because flipping y reverses the winding. A
    // negative sum means clockwise. An empty polygon skips the loop and comes back empty.
    for (size_t i = 0; i < out.size(); ++i) {
        const Vec& a = out[i];
        const Vec& b = out[(i + 1) % out.size()];
        area += a.x * b.y - b.x * a.y;
    }
    if (area < 0) std::reverse(out.begin(), out.end());
    return out;
}

void body(std::ostringstream& o, const std::string& name, const std::vector<Polygon>& polys, double w, double h) {
    // The name is written without XML escaping, so it must not contain characters such as & or <.
    // All polygons of a body go into one fixture and share its density, friction and filter
    // values.
    o << "\t\t<key>" << name << "</key>\n\t\t<dict>\n"
      << "\t\t\t<key>anchorpoint</key>\n\t\t\t<string>{0.5000,0.5000}</string>\n"
      << "\t\t\t<key>fixtures</key>\n\t\t\t<array>\n\t\t\t\t<dict>\n"
      << "\t\t\t\t\t<key>density</key>\n\t\t\t\t\t<real>1</real>\n"
      << "\t\t\t\t\t<key>friction</key>\n\t\t\t\t\t<real>0</real>\n"
      << "\t\t\t\t\t<key>restitution</key>\n\t\t\t\t\t<real>0</real>\n"
      << "\t\t\t\t\t<key>filter_categoryBits</key>\n\t\t\t\t\t<integer>1</integer>\n"
      << "\t\t\t\t\t<key>filter_groupIndex</key>\n\t\t\t\t\t<integer>0</integer>\n"
      << "\t\t\t\t\t<key>filter_maskBits</key>\n\t\t\t\t\t<integer>65535</integer>\n"
      << "\t\t\t\t\t<key>isSensor</key>\n\t\t\t\t\t<false/>\n"
      << "\t\t\t\t\t<key>id</key>\n\t\t\t\t\t<string></string>\n"
      << "\t\t\t\t\t<key>fixture_type</key>\n\t\t\t\t\t<string>POLYGON</string>\n"
      << "\t\t\t\t\t<key>polygons</key>\n\t\t\t\t\t<array>\n";
    for (const Polygon& poly : polys) {
        o << "\t\t\t\t\t\t<array>\n";
        // w and h must be the size of the frame the polygons were drawn in, since half of each is
        // what moves the origin to the centre.
        for (const Vec& p : toShapeSpace(poly, w, h)) o << "\t\t\t\t\t\t\t<string>" << point(p.x, p.y) << "</string>\n";
        o << "\t\t\t\t\t\t</array>\n";
    }
    o << "\t\t\t\t\t</array>\n\t\t\t\t</dict>\n\t\t\t</array>\n\t\t</dict>\n";
}

}  // namespace

std::string shapeFileText() {
    std::ostringstream o;
    o << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      << "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
      << "<plist version=\"1.0\">\n<dict>\n\t<key>bodies</key>\n\t<dict>\n";
    // The net lies in the frame of the basket's own picture (net.png).
    body(o, "net", netBody(), kNetW, kNetH);
    for (int kind = 1; kind <= 4; ++kind)
        body(o, "shield_" + std::to_string(kind), shieldBody(kind), kShieldSize, kShieldSize);
    // The same word picks the polygons and becomes the body's key, so it must differ between
    // pinata kinds and from the names above.
    for (const PinataKind& kind : pinataKinds()) body(o, kind.word, pinataBody(kind.word), kPinataSize, kPinataSize);
    o << "\t</dict>\n\t<key>metadata</key>\n\t<dict>\n"
      << "\t\t<key>format</key>\n\t\t<integer>1</integer>\n"
      << "\t\t<key>ptm_ratio</key>\n\t\t<real>32</real>\n"
      << "\t</dict>\n</dict>\n</plist>\n";
    return o.str();
}

bool renderShapeFile(const ManifestEntry& entry, const std::string& root, std::string& error) {
    // Unlike pictures, the shapes are written once, directly below the root, with no copy per size
    // class.
    return writeFileAtomic(root + "/" + entry.path, shapeFileText(), error);
}

}  // namespace assetgen
