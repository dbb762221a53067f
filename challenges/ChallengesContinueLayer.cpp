/*
 * Fills the shared continue screen with one family's pictures, colour and title. The family has to
 * be set before prepare(), which reads it once and picks the title and the ball picture from the
 * same three-ball test; the base class supplies the buttons, the ring and the entrance.
 */
#include "challenges/ChallengesContinueLayer.h"

#include "app/GameFonts.h"
#include "app/Settings.h"
#include "challenges/ChallengeCard.h"
#include "challenges/Challenges.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"

namespace {
constexpr const char* kRingPicture = "Challenges/continue_ring.png";
const engine::Color3B kTrackGrey{107, 107, 107};

// The families that play with three balls say there are none left; the others offer to go on.
bool playsThreeBalls(CHALLENGE_TYPE type) {
    // The new-ball and no-aim families land in the default, and so does a type that was never set
    // (-1).
    switch (type) {
        case CHALLENGE_TIME:
        case CHALLENGE_SCORE:
        case CHALLENGE_BOUNCE:
        case CHALLENGE_FORTUNE: return false;
        default: return true;
    }
}

uint8_t grey(bool night, uint8_t byNight, uint8_t byDay) { return night ? byNight : byDay; }

}  // namespace

void ChallengesContinueLayer::prepare() {
    if (!begin()) return;
    const bool night = Settings::getStateOn(SETTINGS_NIGHT_MODE);
    const bool threeBalls = playsThreeBalls(challengeType);
    const engine::Color3B colour = Challenges::get_challenge_color(challengeType);

    add_buttons(Challenges::get_challenge_continue_button(challengeType), grey(night, 150, 93), kNoThanksDelay);
    // One picture serves twice, in grey and in the family's colour.
    add_ring({kRingPicture, kTrackGrey, kRingPicture, colour});
    addTitle(threeBalls, night);
    add_ball(threeBalls ? "Challenges/popups/3_balls.png" : "Challenges/popups/ball.png", colour);
    enter();
}

// The title sits on the layer itself, 0.2 of the container's height above the screen's middle.
void ChallengesContinueLayer::addTitle(bool threeBalls, bool night) {
    const float H = getContainer()->getContentSize().height;
    // Font size and offset follow the container: at a height of 1000 the text is 40 high and 200
    // above the middle. If the label cannot be made, the screen goes on without a title.
    title = engine::Label::createWithTTF(threeBalls ? "NO BALLS LEFT" : "CONTINUE?", game_fonts::kBold, 0.04f * H);
    if (!title) return;
    title->setAlignment(engine::TextHAlignment::CENTER);
    const uint8_t g = grey(night, 170, 111);
    title->setColor({g, g, g});
    const engine::Size screen = getContentSize();
    title->setPosition(0.5f * screen.width, 0.5f * screen.height + 0.2f * H);
    addChild(title);
}
