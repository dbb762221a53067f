/*
 * Builds the mark from the same picture twice, a grey base and a gold copy that a progress timer
 * reveals, with the percent as text on top. Fill and label are children of the returned bar, so
 * they follow its scale and position.
 */
#include "challenges/ChallengeProgressBar.h"

#include <cstdio>

#include "app/GameFonts.h"
#include "engine/render/Label.h"
#include "engine/render/ProgressTimer.h"
#include "engine/render/Sprite.h"
#include "screens/PopupLayout.h"

engine::Sprite* make_challenge_progress_bar(const std::string& picture, int percent) {
    engine::Sprite* bar = engine::Sprite::create(picture);
    bar->setColor({114, 114, 114});
    const engine::Size p = bar->getContentSize();
    engine::Sprite* fillPicture = engine::Sprite::create(picture);
    fillPicture->setColor({245, 191, 67});
    if (engine::ProgressTimer* fill = engine::ProgressTimer::create(fillPicture)) {
        fill->setType(engine::ProgressTimer::Type::BAR);
        // The midpoint at the bottom edge and a change rate of 0 across and 1 upwards make the
        // fill rise at full width: 40 percent shows the lowest 40 percent of the gold picture.
        fill->setMidpoint({0.5f, 0});
        fill->setBarChangeRate({0, 1});
        popup_layout::scale_to_width(fill, p.width);
        fill->setPosition(0.5f * p.width, 0.5f * p.height);
        fill->setPercentage(static_cast<float>(percent));
        bar->addChild(fill);
    }
    // Room for any int: the longest, -2147483648 with its percent sign, takes 12 characters and
    // the terminator.
    char text[16];
    std::snprintf(text, sizeof text, "%i%%", percent);
    engine::Label* label = engine::Label::createWithTTF(text, game_fonts::kBold, 0.25f * p.height);
    label->setAlignment(engine::TextHAlignment::CENTER);
    label->setColor({255, 255, 255});
    label->setPosition(0.5f * p.width, 0.5f * p.height);
    bar->addChild(label);
    return bar;
}
