/*
 * Fills the container with a heading and four buttons, then on exit takes them away on a fixed
 * timetable. Heading and buttons start fading at once, the background follows after
 * kBackgroundDelay, and `done` runs from an action on the layer at kCallbackDelay. The button
 * pointers may be null, since add_button() can fail.
 */
#include "screens/PauseLayer.h"

#include "app/GameFonts.h"
#include "engine/core/Actions.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "screens/PopupLayout.h"
#include "widgets/ZQButton.h"

namespace {
// Out of 255, so about 5 percent of the run still shows through.
constexpr uint8_t kBackgroundOpacity = 242;
}  // namespace

PauseLayer::~PauseLayer() = default;

void PauseLayer::animateOnEnter() {
    popup_layout::background(this, kBackgroundOpacity);
    engine::Sprite* c = getContainer();
    const float W = c->getContentSize().width, H = c->getContentSize().height;

    pausedLabel = engine::Label::createWithTTF("PAUSED", game_fonts::kBold, 0.07f * H);
    pausedLabel->setPosition(0.5f * W, 0.85f * H);
    pausedLabel->setColor({170, 170, 170});
    c->addChild(pausedLabel);

    mainMenuButton = popup_layout::add_button(c, "pause/button_main_menu.png", 0.6f * W, {0.5f * W, 0.675f * H});
    customizeButton = popup_layout::add_button(c, "pause/button_customize.png", 0.6f * W, {0.5f * W, 0.55f * H});
    leaderboardsButton =
        popup_layout::add_button(c, "pause/button_leaderboards.png", 0.6f * W, {0.5f * W, 0.425f * H});
    resumeButton = popup_layout::add_button(c, "pause/button_resume.png", 0.5f * W, {0.5f * W, 0.25f * H});
}

void PauseLayer::animateOnExit(std::function<void()> done) {
    // One fade, of which every node runs its own copy.
    engine::FadeTo* fade = engine::FadeTo::create(kFadeDuration, 0);
    for (ZQButton* button : {mainMenuButton, customizeButton, leaderboardsButton, resumeButton}) {
        if (!button) continue;
        button->stopAllActions();
        button->setActive(false);
        // The visible picture is the content sprite; the button's own sprite is transparent, so
        // fading the button itself would change nothing on screen.
        button->getContentSprite()->stopAllActions();
        button->getContentSprite()->runAction(fade->clone());
    }
    if (pausedLabel) {
        pausedLabel->stopAllActions();
        pausedLabel->runAction(fade->clone());
    }
    // The background's fade, the last to finish, ends at 0.25 + 0.175 = 0.425 s, well before
    // `done` runs at 0.75 s.
    runAction(engine::Sequence::create(engine::DelayTime::create(kCallbackDelay),
                                       engine::CallFunc::create([done = std::move(done)] {
                                           if (done) done();
                                       })));
    getBg()->runAction(engine::Sequence::create(engine::DelayTime::create(kBackgroundDelay), fade->clone()));
}
