/*
 * Turns a theme and the night switch into folder words, picture paths and dot colours, and holds
 * the helpers that scale and dress nodes. The selection is read from the shop and settings on each
 * call, and nothing is cached here.
 */
#include "gameplay/ThemeLooks.h"

#include <cmath>

#include "app/Settings.h"
#include "engine/render/Sprite.h"
#include "shop/ShopManager.h"

namespace theme_look {

ThemeState current() { return {current_theme(), Settings::getStateOn(SETTINGS_NIGHT_MODE)}; }

SHOP_ITEM current_theme() { return ShopManager::getInstance()->get_item_selected(SHOP_ITEMS_CATEGORY_THEMES); }

std::string folder(SHOP_ITEM theme) {
    static const char* const kFolders[] = {"christmas", "circus", "neon",  "cloudy_sky", "vikings",
                                           "notebook",  "jungle", "egypt", "japan",      "lunch"};
    // The default theme, 7000, is turned away too, which keeps the index within 0 to 9: 7001 gives
    // 0 and 7010 gives 9.
    if (theme <= kFirstTheme || theme > kLastTheme) return "";
    return kFolders[theme - kFirstTheme - 1];
}

std::string picture(const std::string& base, SHOP_ITEM theme, const std::string& name) {
    const std::string word = folder(theme);
    // The base must end in its own slash: "a/" with theme 7003 and name "x" gives "a/neon/x.png",
    // and with 7000 "a/x.png".
    return base + (word.empty() ? "" : word + "/") + name + ".png";
}

engine::Color3B path_dot_color(const ThemeState& state) {
    struct Row {
        SHOP_ITEM theme;
        engine::Color3B day, night;
    };
    static const Row kRows[] = {
        {7002, {198, 187, 211}, {200, 200, 200}}, {7003, {193, 129, 207}, {200, 200, 200}},
        {7004, {51, 158, 239}, {200, 200, 200}},  {7005, {196, 138, 99}, {200, 200, 200}},
        {7006, {226, 164, 136}, {200, 200, 200}}, {7007, {132, 173, 62}, {9, 26, 37}},
        {7008, {218, 135, 78}, {58, 19, 50}},     {7009, {203, 121, 156}, {39, 26, 98}},
        {7010, {219, 135, 78}, {43, 6, 73}},
    };
    for (const Row& row : kRows)
        if (row.theme == state.theme) return state.night ? row.night : row.day;
    // Themes without a row, 7000 and 7001 among them, get this grey by day and by night.
    return {200, 200, 200};
}

}  // namespace theme_look

// The absolute value keeps the width positive for a node mirrored by a negative scale.
float scaled_width(const engine::Node* node) { return node->getContentSize().width * std::fabs(node->getScaleX()); }
float scaled_height(const engine::Node* node) {
    return node->getContentSize().height * std::fabs(node->getScaleY());
}

void fit_width(engine::Node* node, float width) {
    const float own = node->getContentSize().width;
    // Replaces the earlier scale instead of multiplying it, as own is the unscaled width: a
    // 200-point picture fitted to 50 gets 0.25.
    if (own > 0) node->setScale(width / own);
}

void set_picture(engine::Sprite* sprite, const std::string& path, const std::string& fallback) {
    // Taken before setTexture, which can leave the sprite without a size.
    const engine::Size before = sprite->getContentSize();
    sprite->setTexture(path);
    if (sprite->getContentSize().width > 0) return;
    if (!fallback.empty() && fallback != path) {
        sprite->setTexture(fallback);
        if (sprite->getContentSize().width > 0) return;
    }
    sprite->setContentSize(before);
}
