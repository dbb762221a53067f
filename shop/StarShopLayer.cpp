/*
 * Builds the panel, title and buttons once, then keeps the video button's look in step with the ad
 * service. prepare() sets the first look with mode -1 and schedules update_video_button(), which
 * asks again only while videoButtonActive is false. That flag is the popup's single record of the
 * look, and refresh_video_reward_button() is where it changes.
 */
#include "shop/StarShopLayer.h"

#include "app/GameFonts.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "screens/CoinsAmmountSprite.h"
#include "screens/PopupLayout.h"
#include "shop/VideoRewardButton.h"
#include "widgets/ZQButton.h"

namespace {
constexpr const char* kClosePicture = "missionballs/button_exit_gray.png";
constexpr const char* kRecheckKey = "star_shop_video_check";
constexpr float kPanelStretch = 1.2f;  // the frame is drawn a fifth taller than its picture
constexpr int kTitleZ = 2;
}  // namespace

std::vector<std::string> StarShopLayer::pictures() {
    return {kPanelPicture, video_reward_button::kActivePicture, video_reward_button::kInactivePicture, kClosePicture,
            CoinsAmmountSprite::kGreyStar};
}

StarShopLayer::~StarShopLayer() = default;

void StarShopLayer::prepare() {
    if (panel) return;  // built once
    panel = popup_layout::add_card(this, kPanelPicture);
    const engine::Size picture = panel->getContentSize();
    panel->setContentSize({picture.width, kPanelStretch * picture.height});
    // Read after the stretch, so the title and buttons placed by fractions of P follow the taller
    // frame: a picture 500 high gives P.height 600 and a title at y 555.
    const engine::Size P = panel->getContentSize();

    title = engine::Label::createWithTTF(kTitle, game_fonts::kBold, 0.06f * P.height);
    title->setAnchorPoint({0.5f, 0.5f});
    title->setPosition(0.5f * P.width, 0.925f * P.height);
    title->setColor({124, 124, 124});
    title->setOpacity(255);
    panel->addChild(title, kTitleZ);

    closeButton = popup_layout::add_button(panel, kClosePicture, 0.135f * P.width, {0.965f * P.width, 0.985f * P.height},
                                           2.0f);
    videoButton = popup_layout::add_button(panel, video_reward_button::kActivePicture, 0.5f * P.width,
                                           {0.5f * P.width, 0.82f * P.height});
    bonusCounter = video_reward_button::add_bonus_counter(videoButton);

    // Must follow the creation of the button and its counter, because show() passes over null
    // pointers and the first look would not be drawn.
    refresh_video_reward_button(-1);
    schedule([this](float dt) { update_video_button(dt); }, video_reward_button::kRecheckInterval, kRecheckKey);
    popup_layout::grow_in(panel, getBg());
}

void StarShopLayer::refresh_video_reward_button(int mode) {
    // An unknown mode returns before show(), so neither the flag nor the pictures are touched.
    if (mode != 1 && mode != 0 && mode != -1) return;
    videoButtonActive = video_reward_button::wanted_state(mode, videoButtonActive);
    video_reward_button::show(videoButton, bonusCounter, videoButtonActive);
}

void StarShopLayer::update_video_button(float) {
    if (!videoButtonActive) refresh_video_reward_button(-1);
}
