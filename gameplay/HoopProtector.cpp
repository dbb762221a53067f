/*
 * Builds a hoop's shield from its type: shield_name turns the type into one name that picks both
 * the theme's picture and the outline in the shape file, which keeps the two matched.
 */
#include "gameplay/HoopProtector.h"

#include "gameplay/SizedFactory.h"
#include "gameplay/physics/GB2ShapeCache.h"

HoopProtector* HoopProtector::createWithSize(const engine::Size& size, HOOP_PROTECTOR_TYPE type,
                                             CUSTOM_WALL_PARAMS params) {
    return create_sized<HoopProtector>(size, [&](HoopProtector& shield) {
        // Needed before prepare, which derives both picture and outline from it.
        shield.protectorType = type;
        shield.params = params;
    });
}

bool HoopProtector::init() { return initWithPlaceholder("Challenges/shields/shield_1.png"); }

std::string HoopProtector::picture_path(SHOP_ITEM theme, int type) {
    return theme_look::picture("Challenges/shields/", theme, shield_name(type));
}

void HoopProtector::refresh_ui() { refresh_ui(theme_look::current()); }

void HoopProtector::refresh_ui(const ThemeState& state) {
    showPicture(picture_path(state.theme, protectorType), picture_path(theme_look::kDefaultTheme, protectorType));
}

void HoopProtector::prepare(b2World* world) {
    refresh_ui();
    // Without a body there is nothing to attach the outline to.
    if (!buildBody(world)) return;
    GB2ShapeCache::sharedGB2ShapeCache()->addShapesWitNameAndSprite(kGameShapeFile, shield_name(protectorType), this);
    // Runs after the shapes are added, since it visits just the fixtures the body has by then.
    for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) applyMaterial(f);
}
