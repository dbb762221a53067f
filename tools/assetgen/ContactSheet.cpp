/*
 * Draws the pictures into one image, ten to a row, each scaled into its cell above a shortened
 * name, and writes the result as a PNG. A picture that cannot be loaded leaves its cell empty but
 * keeps its name, so the return value tells only whether the sheet was written.
 */
#include "tools/assetgen/ContactSheet.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

#include "tools/assetgen/Draw.h"
#include "tools/assetgen/Output.h"

namespace assetgen {

bool writeContactSheet(const std::string& root, const std::vector<std::string>& paths, const std::string& file,
                       std::string& error) {
    const int cell = 150, label = 26, cols = 10;
    // Rounds up, so 11 paths need (11 + 9) / 10 = 2 rows. An empty list still gets one row, as the
    // sheet needs a height.
    int rows = std::max<int>(1, (static_cast<int>(paths.size()) + cols - 1) / cols);
    cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, cols * cell, rows * (cell + label));
    cairo_t* cr = cairo_create(sheet);
    setColor(cr, rgb(70, 74, 82));
    cairo_paint(cr);
    for (size_t i = 0; i < paths.size(); ++i) {
        double x = (i % cols) * cell, y = (i / cols) * (cell + label);
        // Half light, half dark, so both white and dark pictures can be judged.
        cairo_rectangle(cr, x + 2, y + 2, cell - 4, (cell - 4) / 2.0);
        setColor(cr, rgb(205, 205, 210));
        cairo_fill(cr);
        cairo_rectangle(cr, x + 2, y + 2 + (cell - 4) / 2.0, cell - 4, (cell - 4) / 2.0);
        setColor(cr, rgb(40, 40, 46));
        cairo_fill(cr);
        cairo_surface_t* pic = cairo_image_surface_create_from_png((root + "/HD/" + paths[i]).c_str());
        if (cairo_surface_status(pic) == CAIRO_STATUS_SUCCESS) {
            double pw = cairo_image_surface_get_width(pic), ph = cairo_image_surface_get_height(pic);
            // The smaller ratio keeps the proportions inside a 140 pixel box. A 100 by 50 picture
            // gets min(1.4, 2.8) = 1.4, so small pictures are enlarged.
            double s = std::min((cell - 10) / pw, (cell - 10) / ph);
            cairo_save(cr);
            cairo_translate(cr, x + cell / 2.0 - pw * s / 2, y + cell / 2.0 - ph * s / 2);
            cairo_scale(cr, s, s);
            cairo_set_source_surface(cr, pic, 0, 0);
            cairo_paint(cr);
            cairo_restore(cr);
        }
        // Needed after a failed load too, since cairo then returns an error surface and not null.
        cairo_surface_destroy(pic);
        std::string name = paths[i];
        // Keeps the end of the path, where the file name is: three dots and 27 characters make 30.
        if (name.size() > 30) name = "..." + name.substr(name.size() - 27);
        double size = fitText(cr, pictureFont(), name, 11, cell - 6);
        text(cr, pictureFont(), name, x + cell / 2.0, y + cell + label / 2.0, size, rgb(235, 235, 235));
    }
    cairo_destroy(cr);
    bool ok = writePng(sheet, file, error);
    cairo_surface_destroy(sheet);
    return ok;
}

}  // namespace assetgen
