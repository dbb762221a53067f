/*
 * Lays out mock play fields on one wide sheet and writes it as a PNG. writePreview makes the sheet
 * and gives each theme two columns; playField clips and shifts the context to one column and
 * places pictures through a Stage. All fields share that Stage, whose cache keeps loaded surfaces
 * until it is destroyed. Positions count y up from the bottom and are flipped to Cairo's y down at
 * the moment of drawing. A picture that can't be loaded is left out and doesn't stop the run.
 */
#include "tools/assetgen/Preview.h"

#include <cairo.h>

#include <cmath>
#include <map>

#include "tools/assetgen/Draw.h"
#include "tools/assetgen/Geometry.h"
#include "tools/assetgen/Output.h"

namespace assetgen {

namespace {

constexpr double kW = 540, kH = 960;  // a phone-shaped window, in points

class Stage {
public:
    Stage(cairo_t* cr, std::string root) : cr_(cr), root_(std::move(root)) {}
    ~Stage() {
        // Failed loads are cached as null, which cairo_surface_destroy accepts.
        for (auto& [path, s] : cache_) cairo_surface_destroy(s);
    }

    // Draws an HD picture centred at (x, y) (y up from the bottom), `width` points wide.
    void sprite(const std::string& path, double x, double y, double width, double rotationDeg = 0, double opacity = 1,
                double anchorY = 0.5, double scaleY = 1) {
        cairo_surface_t* s = load(path);
        if (!s) return;
        double pw = cairo_image_surface_get_width(s), ph = cairo_image_surface_get_height(s);
        // The height follows from the same factor, so the picture keeps its proportions unless
        // scaleY differs from 1.
        double k = width / pw;
        cairo_save(cr_);
        cairo_translate(cr_, x, kH - y);
        cairo_rotate(cr_, rotationDeg * M_PI / 180);
        cairo_scale(cr_, k, k * scaleY);
        // anchorY is measured from the picture's bottom: 0.5 puts the middle on (x, y), while 1.0
        // makes the offset 0, so the picture hangs down from that point.
        cairo_set_source_surface(cr_, s, -pw / 2, -ph * (1 - anchorY));
        cairo_paint_with_alpha(cr_, opacity);
        cairo_restore(cr_);
    }
    double aspect(const std::string& path) {
        cairo_surface_t* s = load(path);
        // The fallback of 1 for an unloaded picture keeps callers that divide by the ratio away
        // from zero.
        return s ? double(cairo_image_surface_get_height(s)) / cairo_image_surface_get_width(s) : 1;
    }
    // Outlines of physics polygons given in a picture's own frame (points, y down),
    // for a picture of natural width `natW` drawn `width` wide centred at (x, y).
    void outline(const std::vector<Polygon>& polys, double natW, double natH, double x, double y, double width,
                 double rotationDeg = 0) {
        double k = width / natW;
        cairo_save(cr_);
        cairo_translate(cr_, x, kH - y);
        cairo_rotate(cr_, rotationDeg * M_PI / 180);
        // Undoes the first translation, so the rotation turns about (x, y) while the points below
        // stay in window coordinates.
        cairo_translate(cr_, -x, y - kH);
        setColor(cr_, rgb(0, 255, 90, 0.9));
        cairo_set_line_width(cr_, 1);
        for (const Polygon& p : polys) {
            for (size_t i = 0; i < p.size(); ++i) {
                double sx = x + (p[i].x - natW / 2) * k, sy = kH - (y - (p[i].y - natH / 2) * k);
                i == 0 ? cairo_move_to(cr_, sx, sy) : cairo_line_to(cr_, sx, sy);
            }
            cairo_close_path(cr_);
        }
        cairo_stroke(cr_);
        cairo_restore(cr_);
    }
    void dot(double x, double y, double r, Rgb c) {
        circle(cr_, x, kH - y, r);
        setColor(cr_, c);
        cairo_fill(cr_);
    }

    // A basket as the game builds it: back hoop, optional ball, net and front hoop.
    void basket(double x, double y, const std::string& theme, bool gold, bool ball, bool physics) {
        const double w = 0.25 * kW;
        std::string folder = "baskets/basket_0/" + (theme.empty() ? std::string() : theme + "/");
        // Gold baskets and the empty theme take the hoops straight from basket_0, whatever folder
        // was built above.
        std::string hoop1 = gold || theme.empty() ? "baskets/basket_0/hoop_1.png" : folder + "hoop_1.png";
        std::string hoop2 = gold || theme.empty() ? "baskets/basket_0/hoop_2.png" : folder + "hoop_2.png";
        // Later sprites cover earlier ones, so this order puts the ball in front of the back hoop
        // and behind the net and the front hoop.
        sprite(hoop1, x, y, w);
        double contentScale = w / kNetW;
        double hoopH = w * aspect(hoop2);
        // The ball rests at the net's top, minus its scaled height, plus half its own height.
        double netTop = kNetH / 2 - 0.1 * kHoopH;
        // Works out to -0.35 * kNetH - 0.1 * kHoopH, in the net's own points with y up.
        // contentScale then converts it to window points.
        double restY = netTop - 0.85 * kNetH + 0.5 * kNetH - kNetH / 2;
        if (ball) sprite("balls/ball_0.png", x, y + restY * contentScale, 0.1 * kW);
        sprite(gold ? "baskets/gold/net.png" : "baskets/basket_0/net.png", x, y - 0.1 * hoopH, 0.85 * w, 0, 1, 1.0);
        sprite(hoop2, x, y, w);
        if (gold) sprite("baskets/gold/blikas.png", x, y, 0.935 * w);
        if (physics) {
            outline(netBody(), kNetW, kNetH, x, y, w);
            cairo_save(cr_);
            setColor(cr_, rgb(0, 255, 90, 0.9));
            cairo_set_line_width(cr_, 1);
            // One circle on each side of the hoop: with w = 135 they sit about 58 points from the
            // centre with a radius of 5.4.
            for (int side = -1; side <= 1; side += 2) circle(cr_, x + side * 0.43 * w, kH - y, 0.04 * w);
            cairo_stroke(cr_);
            cairo_restore(cr_);
        }
    }

private:
    cairo_surface_t* load(const std::string& path) {
        auto it = cache_.find(path);
        if (it != cache_.end()) return it->second;
        cairo_surface_t* s = cairo_image_surface_create_from_png((root_ + "/HD/" + path).c_str());
        if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
            cairo_surface_destroy(s);
            s = nullptr;
        }
        // Storing null as well means a missing file is tried once, not for each sprite that wants
        // it.
        return cache_[path] = s;
    }

    cairo_t* cr_;
    std::string root_;
    std::map<std::string, cairo_surface_t*> cache_;
};

void playField(Stage& st, cairo_t* cr, const std::string& theme, bool night, double ox) {
    cairo_save(cr);
    // The clip is set before the shift, so this rectangle is in sheet coordinates. It stops wide
    // sprites from spilling into the neighbouring field.
    cairo_rectangle(cr, ox, 0, kW, kH);
    cairo_clip(cr);
    cairo_translate(cr, ox, 0);
    static const std::map<std::string, std::pair<std::string, std::string>> backdrops = {
        {"circus", {"darkmode/circus/light_background.png", "darkmode/circus/dark_background.png"}},
        {"neon", {"darkmode/neon/neon_light.png", "darkmode/neon/neon_dark.png"}},
        {"cloudy_sky", {"darkmode/cloudy_sky/sky_light.png", "darkmode/cloudy_sky/sky_dark.png"}},
        {"japan", {"darkmode/japan/j_day.png", "darkmode/japan/j_night.png"}},
        {"egypt", {"darkmode/egypt/egypt_bg_day.png", "darkmode/egypt/egypt_bg_night.png"}},
    };
    setColor(cr, night ? rgb(40, 40, 40) : rgb(222, 222, 222));
    cairo_paint(cr);
    auto it = backdrops.find(theme);
    if (it != backdrops.end()) {
        const std::string& pic = night ? it->second.second : it->second.first;
        double a = st.aspect(pic);
        // The last argument stretches the backdrop to the full height. A picture with ratio 1.5
        // would be 810 tall at width 540, so it is scaled by 960 / 810.
        st.sprite(pic, kW / 2, kH / 2, kW, 0, 1, 0.5, kH / (kW * a));
    } else if (night) {
        double a = st.aspect("darkmode/bg02.png");
        st.sprite("darkmode/bg02.png", kW / 2, kH / 2, kW, 0, 1, 0.5, kH / (kW * a));
    }
    // The classic theme has no folder of its own, so an empty name leads to the unthemed paths.
    std::string t = theme == "classic" ? "" : theme;
    std::string obstacles = t.empty() ? "" : t + "/";
    // Neon and notebook use the plain hoops, though their shields, walls and bouncers still come
    // from theme folders.
    bool hoopFolder = !(t.empty() || t == "neon" || t == "notebook");
    st.basket(0.3 * kW, 0.2 * kH, hoopFolder ? t : "", false, true, true);
    st.basket(0.7 * kW, 0.45 * kH, hoopFolder ? t : "", false, false, true);
    st.sprite("Challenges/shields/" + obstacles + "shield_3.png", 0.7 * kW, 0.45 * kH, 0.35 * kW, 270);
    // Position, width and rotation must match the sprite above, or the outline won't lie on the
    // shield.
    st.outline(shieldBody(3), kShieldSize, kShieldSize, 0.7 * kW, 0.45 * kH, 0.35 * kW, 270);
    st.basket(0.35 * kW, 0.72 * kH, "", true, false, false);
    st.sprite("walls/" + (t.empty() ? "" : t + "/") + "wall_medium.png", 0.08 * kW, 0.5 * kH, 0.025 * kW);
    st.sprite("Challenges/bouncers/" + obstacles + "bouncer.png", 0.2 * kW, 0.42 * kH, 0.125 * kW);
    st.sprite("star_45.png", 0.7 * kW, 0.55 * kH, 0.07 * kW);
    st.sprite("token.png", 0.8 * kW, 0.8 * kH, 0.1 * kW);
    st.sprite("purple_star.png", 0.55 * kW, 0.85 * kH, 0.07 * kW);
    // A trail of ten shrinking dots: the height gained is 22i - 1.2i², about 101 points at i = 9,
    // where the radius is down to roughly 5.2 from 6.75.
    for (int i = 0; i < 10; ++i)
        st.dot(0.3 * kW + i * 14, 0.24 * kH + i * 22 - i * i * 1.2, 0.0125 * kW * (1 - i * 0.026), rgb(242, 166, 59));
    cairo_restore(cr);
}

}  // namespace

bool writePreview(const std::string& root, const std::vector<std::string>& themes, const std::string& file,
                  std::string& error) {
    int n = static_cast<int>(themes.size()) * 2;
    cairo_surface_t* sheet =
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(kW) * n, static_cast<int>(kH));
    cairo_t* cr = cairo_create(sheet);
    {
        Stage st(cr, root);
        // Day fields take the even columns and night fields the odd ones, so the second theme
        // starts at x = 1080 and 1620.
        for (size_t i = 0; i < themes.size(); ++i) {
            playField(st, cr, themes[i], false, kW * (2 * i));
            playField(st, cr, themes[i], true, kW * (2 * i + 1));
        }
    }
    cairo_destroy(cr);
    bool ok = writePng(sheet, file, error);
    cairo_surface_destroy(sheet);
    return ok;
}

}  // namespace assetgen
