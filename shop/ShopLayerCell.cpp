/*
 * Builds one ball cell as a small tree of sprites: ring and ball at the bottom, a lock picture
 * over them, and a price tag or progress badge on top. updateContent takes the won or the regular
 * path, each of which makes its missing pieces, then sets visibility from the flags and restarts
 * the selection look through the three-argument setSelected. The item and the kind flags must be
 * set before the first update, because pictures and colours are picked from them as the pieces are
 * made. setPictureWanted can remove the ball between updates, so ballPreview and pulseNode may be
 * null while the other pieces stand.
 */
#include "shop/ShopLayerCell.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "app/GameFonts.h"
#include "engine/core/Actions.h"
#include "engine/core/Easing.h"
#include "engine/render/Create.h"
#include "engine/render/Label.h"
#include "engine/render/ProgressTimer.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "gameplay/Ball.h"
#include "rewards/BallMissions.h"
#include "screens/CoinsAmmountSprite.h"
#include "screens/PopupLayout.h"
#include "shop/Shop.h"

namespace {

constexpr const char* kRingPicture = "shop/selected_ball.png";
// Used twice in the badge: plain as its background, and tinted as the fill of the progress ring
// over it.
constexpr const char* kBadgePicture = "missionballs/info_bg.png";

const engine::Color3B kBlack{0, 0, 0};
const engine::Color3B kWhite{255, 255, 255};
const engine::Color3B kSecretGrey{177, 177, 177};
const engine::Color3B kSecretNumberGrey{88, 88, 88};
const engine::Color3B kMissionOrange{251, 139, 37};
const engine::Color3B kVideoPurple{199, 127, 247};
const engine::Color3B kVideosLeftGrey{149, 149, 149};

constexpr float kBallWidth = 0.8f;   // of the cell's width
constexpr float kRingWidth = 0.95f;  // of the cell's width
// The pulse scale is a factor on the ball's resting scale, and the time covers one half of the
// pulse, so a full shrink and return takes 0.7 seconds.
constexpr float kPulseScale = 0.95f, kPulseTime = 0.35f, kPulseRate = 2.2f;
constexpr float kRingPopTime = 0.25f, kRingPopPeriod = 2.5f;
constexpr uint8_t kMissionDimmed = 125;
// The ring and the ball lie under the lock and the badges, the ball over the ring, whenever the
// ball is made.
constexpr int kRingZ = -1, kBallZ = -1;
// Above the lock picture and the badge, which are added at z 0.
constexpr int kSecretCircleZ = 10;

// Whole percent, 0 when nothing is required, bounded to 0..100 whatever the store holds.
int wholePercent(int done, int required) {
    if (required <= 0) return 0;
    // The product is taken in 64 bits because done * 100 can overflow an int. The division drops
    // the fraction: 2 of 3 gives 66, and 7 of 5 gives 140, which is cut to 100.
    return static_cast<int>(std::clamp<int64_t>(int64_t{done} * 100 / required, 0, 100));
}

engine::Vec2 centreOf(const engine::Size& s) { return {0.5f * s.width, 0.5f * s.height}; }

// A picture of that width centred on the parent.
engine::Sprite* addCentred(engine::Node* parent, const std::string& picture, float width, int z = 0) {
    engine::Sprite* sprite = engine::Sprite::create(picture);
    popup_layout::scale_to_width(sprite, width);
    // The position is in the parent's own unscaled units, so it stays the centre whatever scale
    // the parent has.
    sprite->setPosition(centreOf(parent->getContentSize()));
    parent->addChild(sprite, z);
    return sprite;
}

// The scale at which the node is `width` wide. It comes from the content size and not from the
// current scale, so it is right even in the middle of a pulse. A node without width gets 1 instead
// of a division by zero.
float restingScale(const engine::Node* node, float width) {
    const float w = node->getContentSize().width;
    return w > 0 ? width / w : 1.0f;
}

// 1-based place of the ball in the secret list; 1 when it is not listed.
int secretPlace(SHOP_ITEM ball) {
    const std::vector<SHOP_ITEM> list = BallMissions::get_secret_mission_balls_sorted();
    const auto at = std::find(list.begin(), list.end(), ball);
    return at == list.end() ? 1 : static_cast<int>(at - list.begin()) + 1;
}

}  // namespace

ShopLayerCell* ShopLayerCell::create() {
    return engine::createOrNull<ShopLayerCell>([](ShopLayerCell& cell) { return cell.engine::Sprite::init(); });
}

ShopLayerCell::~ShopLayerCell() = default;

SHOP_ITEM ShopLayerCell::number() const { return item ? item->getId() : -1; }

void ShopLayerCell::updateContent() {
    ZQCollectionViewCell::updateContent();
    setOpacity(0);
    if (isWonBall())
        updateWonBall();
    else
        updateRegular();

    // Both paths above make the overlay and the ring, so the two exist here. The ball may not,
    // when its picture is not wanted.
    overlay->setVisible(!owned);
    selectionRing->setVisible(selected);
    // These kinds show their lock picture in place of the ball. A locked regular or mission ball
    // stays visible under its overlay.
    const bool hiddenWhileLocked = challengeBall || secretBall || fortuneBall || videoBall;
    if (ballPreview) ballPreview->setVisible(owned || !hiddenWhileLocked);
    // Comes last, since it animates the ball and the ring made above. It runs on each update, so
    // an update of a selected cell starts the pulse and the ring's pop afresh.
    setSelected(selected, false, nullptr);
}

void ShopLayerCell::setPictureWanted(bool value) {
    if (value == pictureWanted) return;
    pictureWanted = value;
    if (value) {
        // No overlay means the cell has not been drawn yet; its first updateContent will then make
        // the ball, as the flag is already set.
        if (overlay) updateContent();  // drawn before: the ball comes back with its looks
        return;
    }
    if (!ballPreview) return;
    forgetPicture();
    ballPreview->removeFromParent();
    ballPreview = nullptr;
    // pulseNode is a second pointer to the same ball and has to be cleared with it, or the next
    // setSelected would use a removed node.
    pulseNode = nullptr;
}

void ShopLayerCell::addSelectionRing() {
    if (!selectionRing) selectionRing = addCentred(this, kRingPicture, kRingWidth * getContentSize().width, kRingZ);
}

void ShopLayerCell::addBallPreview() {
    // Leaves an existing ball as it is, and makes none for a cell whose picture is not wanted;
    // callers must therefore check ballPreview afterwards.
    if (ballPreview || !pictureWanted) return;
    ballPreview = Ball::create();
    // The list opens without waiting for its pictures: each comes from the loader thread. A skin
    // its skeleton draws never shows its own picture: that one is not asked for.
    if (Ball::shows_skin_picture(number()))
        engine::TextureCache::getInstance().addImageSoon(Shop::getItemImgPath(number()));
    ballPreview->refresh_ui(number());
    popup_layout::scale_to_width(ballPreview, kBallWidth * getContentSize().width);
    ballPreview->setPosition(centreOf(getContentSize()));
    addChild(ballPreview, kBallZ);
    pulseNode = ballPreview;
}

void ShopLayerCell::addSecretCircle() {
    const engine::Size s = getContentSize();
    if (!secretCircle) {
        secretCircle = engine::Sprite::create("circle_0.png");
        secretCircle->setColor(kSecretGrey);
        popup_layout::scale_to_width(secretCircle, 0.35f * s.width);
        secretCircle->setPosition(0.8f * s.width, 0.2f * s.height);
        addChild(secretCircle, kSecretCircleZ);
    }
    // The number is a child of the circle, so its size and place are in the circle's units and it
    // is hidden along with the circle.
    if (!secretNumber) {
        const engine::Size c = secretCircle->getContentSize();
        secretNumber =
            engine::Label::createWithTTF(std::to_string(secretPlace(number())), game_fonts::kBold, 0.5f * c.height);
        secretNumber->setPosition(centreOf(c));
        secretNumber->setColor(kSecretNumberGrey);
        secretCircle->addChild(secretNumber);
    }
    secretCircle->setVisible(!owned);
}

void ShopLayerCell::addProgressBadge() {
    const engine::Size s = getContentSize();
    if (!infoBackground) {
        infoBackground = engine::Sprite::create(kBadgePicture);
        popup_layout::scale_to_width(infoBackground, 0.345f * s.width);
        infoBackground->setPosition(0.75f * s.width, 0.22f * s.height);
        addChild(infoBackground);
    }
    const engine::Size badge = infoBackground->getContentSize();
    if (!progressRing) {
        engine::Sprite* fill = engine::Sprite::create(kBadgePicture);
        // The colour is chosen once, when the ring is made, which is why videoBall has to be set
        // before the first update.
        fill->setColor(videoBall ? kVideoPurple : kMissionOrange);
        progressRing = engine::ProgressTimer::create(fill);
        progressRing->setType(engine::ProgressTimer::Type::RADIAL);
        progressRing->setReverseDirection(false);
        // The full badge width is right here: as a child, the ring also takes on the badge's
        // scale, and so ends up 0.345 of the cell's width like the badge itself.
        popup_layout::scale_to_width(progressRing, badge.width);
        progressRing->setPosition(centreOf(badge));
        infoBackground->addChild(progressRing);
    }
    if (!infoIcon) {
        infoIcon = engine::Sprite::create("missionballs/info_without_bg.png");
        // Video balls get another picture, over which updateWonBall writes the number of videos
        // left.
        if (videoBall) infoIcon->setTexture("missionballs/bg_without_i.png");
        popup_layout::scale_to_width(infoIcon, badge.width);
        infoIcon->setPosition(centreOf(badge));
        infoBackground->addChild(infoIcon);
    }
}

int ShopLayerCell::progressPercent() const {
    // Video balls count videos watched against those required; the other won balls take progress
    // and target from their mission.
    if (videoBall)
        return wholePercent(Shop::getBallUnlockVideoWatchedCount(number()), Shop::getBallUnlockVideoRequirement(number()));
    const BallMissionState state = BallMissions::getMissionState(BallMissions::getMissionByBall(number()));
    return wholePercent(state.progress, state.target);
}

void ShopLayerCell::updateWonBall() {
    // The ring goes in before the ball: they share one z, and the ball has to end up over the
    // ring.
    addSelectionRing();
    if (secretBall) addSecretCircle();
    addBallPreview();

    // The order settles balls of more than one kind: secret wins over fortune, fortune over video,
    // and a ball that is only a mission ball gets the plain disc.
    const char* picture = secretBall    ? "secretballs_ui/secret.png"
                          : fortuneBall ? "fortune_wheel/locked_fortune.png"
                          : videoBall   ? "shop/video_ball.png"
                                        : "circle_big.png";
    if (!overlay) {
        overlay = addCentred(this, picture, kBallWidth * getContentSize().width);
        overlay->setColor(kBlack);
        overlay->setOpacity(150);
    }
    // The black tint and the opacity of 150 are meant for the plain disc; a picture needs white
    // and full opacity to show in its own colours.
    if (secretBall || fortuneBall || videoBall) {
        overlay->setColor(kWhite);
        overlay->setOpacity(255);
    }

    addProgressBadge();
    progressRing->setPercentage(static_cast<float>(progressPercent()));
    if (videoBall && !videosLeftLabel) {
        const engine::Size icon = infoIcon->getContentSize();
        videosLeftLabel = engine::Label::createWithTTF(std::to_string(Shop::getBallUnlockVideoWatchLeft(number())),
                                                      game_fonts::kRegular, 0.45f * icon.height);
        videosLeftLabel->setPosition(0.5f * icon.width, 0.485f * icon.height);
        videosLeftLabel->setColor(kVideosLeftGrey);
        infoIcon->addChild(videosLeftLabel);
    }
    infoBackground->setVisible(!owned);
    // Runs after the badge has been shown for locked balls and overrides that: secret and fortune
    // balls show no progress.
    if (secretBall || fortuneBall) {
        infoIcon->setVisible(false);
        progressRing->setVisible(false);
        infoBackground->setVisible(false);
    }
    if (ballPreview && missionBall && !secretBall && !fortuneBall && !videoBall) {
        // A skeleton skin draws itself; its base picture stays clear.
        engine::Node* drawn = ballPreview->spineSkin && ballPreview->spineAnimation
                                  ? static_cast<engine::Node*>(ballPreview->spineAnimation)
                                  : ballPreview;
        // Set on each update, so a ball that has become owned returns from 125 to full opacity.
        drawn->setOpacity(owned ? 255 : kMissionDimmed);
    }
}

void ShopLayerCell::updateRegular() {
    addSelectionRing();
    addBallPreview();
    if (!overlay) {
        overlay = addCentred(this, challengeBall ? "shop/locked_ball_challenge.png" : "shop/locked_and_question_together.png",
                             0.81f * getContentSize().width);
    }
    addPriceTag();
    // Challenge balls come through this path because isWonBall leaves them out, but they have no
    // price to show.
    if (challengeBall) priceTag->setVisible(false);
}

void ShopLayerCell::addPriceTag() {
    if (priceTag) return;
    const engine::Size o = overlay->getContentSize();
    priceTag = engine::Sprite::create(premiumPrice ? "shop/price_tag_premium.png" : "shop/price_tag.png");
    // Measured against the overlay, whose scale the tag takes on: 0.8 of an overlay 0.81 of the
    // cell wide makes about 0.65 of the cell's width. As the overlay's child, the tag also
    // disappears once the ball is owned.
    popup_layout::scale_to_width(priceTag, 0.8f * o.width);
    priceTag->setPosition(0.5f * o.width, 0.1f * o.height);
    overlay->addChild(priceTag);

    const engine::Size t = priceTag->getContentSize();
    CoinsAmmountSprite* price = CoinsAmmountSprite::createWithHeight(0.8f * t.height);
    if (!price) return;
    price->setActive(false);
    price->setAnchorPoint({0.5f, 0.5f});
    price->setPosition(0.5f * t.width, 0.525f * t.height);
    price->setLabelOnRight(true);
    price->gap = 0.15f * price->getCoinHeight();
    price->setCoins(Shop::getItemPrice(number()), false);
    price->color_white();
    priceTag->addChild(price);
}

// Both parts are first stopped and put back to their resting scale, so a pulse cut short leaves no
// odd size and two pulses never run together. The ring's visibility is not touched here;
// updateContent sets it.
void ShopLayerCell::setSelected(bool value, bool, std::function<void()>) {
    selected = value;
    forgetPicture();
    const float w = getContentSize().width;
    float ballScale = 1.0f;
    if (pulseNode) {
        pulseNode->stopAllActions();
        ballScale = restingScale(pulseNode, kBallWidth * w);
        pulseNode->setScale(ballScale);
    }
    float ringScale = 1.0f;
    if (selectionRing) {
        selectionRing->stopAllActions();
        ringScale = restingScale(selectionRing, kRingWidth * w);
        selectionRing->setScale(ringScale);
    }
    if (!selected) return;

    if (pulseNode) {
        auto pulse = [](float to) { return engine::EaseInOut::create(engine::ScaleTo::create(kPulseTime, to), kPulseRate); };
        // For a cell 100 wide and a ball 200 wide unscaled, the resting scale is 80 / 200 = 0.4,
        // and the ball swings between 0.38 and 0.4 until its actions are stopped.
        pulseNode->runAction(
            engine::RepeatForever::create(engine::Sequence::create(pulse(kPulseScale * ballScale), pulse(ballScale))));
    }
    if (ballPreview && Ball::is_spine_skin(number())) ballPreview->animate_spine(BALL_SPINE_ANIMATION_ACTIVE);
    if (selectionRing) {
        // The ring grows from nothing to the resting scale worked out above, swinging past it
        // before it settles.
        selectionRing->setScale(0);
        selectionRing->runAction(
            engine::EaseElasticOut::create(engine::ScaleTo::create(kRingPopTime, ringScale), kRingPopPeriod));
    }
}
