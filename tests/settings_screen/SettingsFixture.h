#pragma once
// The settings screen opened the way the game scene opens it, over the generated pictures, fonts
// and toggle skeleton, with a delegate that flips the tapped switch as the scene does.
#include <string>
#include <vector>

#include "app/Settings.h"
#include "endrun/EndRunFixture.h"
#include "engine/anim/SkeletonAnimation.h"
#include "screens/SettingsCell.h"
#include "screens/SettingsLayer.h"
#include "widgets/ZQCollectionView.h"

// Flips the stored switch; for night mode also recolours the open screen.
struct FlippingDelegate : SettingsDelegate {
    std::vector<settings_type> told;
    SettingsLayer* screen = nullptr;
    void settings_did_change(settings_type type) override {
        told.push_back(type);
        Settings::setStateOn(type, !Settings::getStateOn(type));
        if (type == SETTINGS_NIGHT_MODE && screen) screen->refresh_dark_mode_bg_colorsprite();
    }
};

class SettingsScreenTest : public EndRunTest {
protected:
    static constexpr int kZ = 370;

    SettingsLayer* openSettings(bool withDelegate = true, bool banner = true) {
        SettingsLayer* screen = SettingsLayer::create();
        if (!screen) return nullptr;
        scene->addChild(screen, kZ);
        if (withDelegate) {
            screen->setDelegate(&delegate);
            delegate.screen = screen;
        }
        screen->animateOnEnter(banner);
        return screen;
    }
    static SettingsCell* row(SettingsLayer* screen, int item) {
        return dynamic_cast<SettingsCell*>(screen->getListView()->getCellAt(0, item));
    }
    // The centre of the node as drawn, in world space.
    static engine::Vec2 centreOf(engine::Node* node) {
        const engine::Size s = node->getContentSize();
        return node->convertToWorldSpace({s.width / 2, s.height / 2});
    }
    static std::string switchAnimation(SettingsCell* cell) {
        return cell->getSwitchSkeleton()->getCurrentAnimationName(0);
    }
    static void allSwitchesOff() {
        for (settings_type t : Settings::getItems()) Settings::setStateOn(t, false);
    }

    FlippingDelegate delegate;
};
