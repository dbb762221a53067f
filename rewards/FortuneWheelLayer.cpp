#include "rewards/FortuneWheelLayer.h"

#include <cmath>
#include <vector>

#include "app/PlatformManager.h"
#include "app/StartupLists.h"
#include "app/SoundDirector.h"
#include "app/SpaceDirector.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/Easing.h"
#include "engine/core/Random.h"
#include "engine/render/BackdropPatch.h"
#include "engine/render/Create.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/render/TurningPicture.h"
#include "rewards/FortuneWheelManager.h"
#include "rewards/Wheel.h"
#include "rewards/WheelPart.h"
#include "screens/CoinsAmmountSprite.h"
#include "screens/PopupLayout.h"
#include "shop/Shop.h"
#include "shop/ShopManager.h"
#include "widgets/ZQButton.h"

namespace {

const engine::Color3B kWhite{255, 255, 255};
const engine::Color3B kBlack{0, 0, 0};
const engine::Color3B kWheelBlue{93, 175, 243};
const engine::Color3B kDefaultFlash{216, 79, 44};
constexpr uint8_t kDimmed = 100, kFull = 255;

constexpr float kOffScreen = 1.2f;  // of the container's width, left of the centre
constexpr float kSlideTime = 0.6f, kSlideRate = 2.8f, kSettleTime = 0.4f;
constexpr float kWheelWidth = 0.9f, kWheelSettledWidth = 0.85f;
constexpr float kFoldShadowDelay = 0.25f;
constexpr const char* kFoldShadowKey = "fold_shadow";
constexpr float kArrowDelay = 0.75f, kArrowTime = 0.6f, kArrowPeriod = 1.2f, kArrowWidth = 0.105f;
constexpr float kTickAngle = 7, kTickOut = 0.02f, kTickBack = 0.065f;
constexpr float kSpinButtonDelay = 1.15f, kSpinButtonTime = 0.6f, kSpinButtonPeriod = 0.6f;
constexpr float kFlashTimes[] = {0.125f, 0.225f};
constexpr float kFlashFade = 0.4f, kFlashRate = 2;
constexpr uint8_t kFlashOpacity = 160;

void playSound(const char* name) { SoundDirector::getInstance()->playSound(name); }

float widthScale(const engine::Node* node, float width) {
    const float w = node->getContentSize().width;
    return w > 0 ? width / w : 1.0f;
}

// The wheel's shadow, a dark disc that grows and fades in with the wheel's entrance. It settles at
// the wheel's size, and is drawn from the silhouette of the wheel's picture once that is made,
// scaled and faded on the way there by the processor.
class WheelShadow : public engine::Sprite {
public:
    static WheelShadow* create(const Wheel* wheel) {
        return engine::createOrNull<WheelShadow>([wheel](WheelShadow& s) {
            s.wheel = wheel;
            s.picture.setFadeOnCopy(true);
            return s.initWithFile("fortune_wheel/circle.png");
        });
    }
    void visit(engine::Renderer* renderer, const engine::AffineTransform& parentTransform,
               const engine::DisplayState& parent) override {
        if (!isVisible()) return;
        // Drawn before the wheel, it takes the silhouette the frame after the wheel's picture is
        // made, which has enough to do; then the disc picture is not held.
        if (!picture.has() && wheel->isPictured() && picture.takeSilhouette(wheel->getPicture(), getColor()))
            setTexture(static_cast<engine::Texture2D*>(nullptr));
        if (picture.has() && !picture.isMaking() && picture.draw(*this, renderer, parentTransform, parent)) return;
        if (getTexture()) Sprite::visit(renderer, parentTransform, parent);
    }
    engine::TurningSnapshot picture{true};

private:
    const Wheel* wheel = nullptr;
};

}  // namespace

void FortuneWheelLayer::decodeDiscsAtDrawnWidth() {
    const float container = containerPixelsWide();
    if (!(container > 0)) return;
    engine::TextureCache& cache = engine::TextureCache::getInstance();
    // The segments fill their share of the wheel as it slides in, its widest; the plain disc is
    // the shadow's too, which slides in as wide as the design area.
    for (const std::string& disc : wheelDiscPictures()) {
        const float widest = disc == Wheel::kDisc ? container : kWheelWidth * Wheel::kSegmentWidth * container;
        cache.decodeAtDrawnWidth(disc, static_cast<int>(std::ceil(widest)));
    }
}

FortuneWheelLayer* FortuneWheelLayer::create() {
    return engine::createOrNull<FortuneWheelLayer>([](FortuneWheelLayer& l) { return l.init(); });
}

FortuneWheelLayer::~FortuneWheelLayer() = default;

bool FortuneWheelLayer::init() {
    if (!GameLayer::init()) return false;
    setTouchBlock(true);
    const engine::Size size = getContentSize();
    const float W = size.width, H = size.height;
    const engine::Size c = getContainer()->getContentSize();

    engine::Sprite* bg = getBg();
    bg->setOpacity(kFull);
    refresh_dark_mode_bg_colorsprite();
    engine::Label* title = getTitleLabel();
    title->setString("GET TOKENS!");
    title->setColor(kWhite);
    title->setLocalZOrder(4);
    if (ZQButton* back = getBackButton()) {
        back->getContentSprite()->setColor(kWhite);
        back->setLocalZOrder(4);
    }

    ornament = engine::Sprite::create("shop/top_ornament_white.png");
    ornament->setColor(kWheelBlue);
    popup_layout::scale_to_width(ornament, c.width);
    ornament->setScaleX(widthScale(ornament, W));
    if (PlatformManager::isIphoneX() && ornament->getContentSize().height > 0)
        ornament->setScaleY(0.1f * H / ornament->getContentSize().height);
    ornament->setAnchorPoint({0.5f, 1});
    ornament->setPosition(0.5f * W, H);
    addChild(ornament, 3);

    spinButton = ZQButton::createWithImage(FortuneWheelManager::is_first_spined() ? kSpinButton : kFreeButton);
    if (spinButton) {
        spinButton->setTouchAreaScale(1.1f);
        spinButton->setPosition(0.5f * W, 0.5f * H - 0.25f * c.height);
        addChild(spinButton, 10);
        spinButton->setVoidTouchDownCallback([this] { spin(); });
        const float scale = widthScale(spinButton, 0.45f * c.width);
        spinButton->setScale(0);
        spinButton->runAction(engine::Sequence::create(
            engine::DelayTime::create(kSpinButtonDelay),
            engine::EaseElasticOut::create(engine::ScaleTo::create(kSpinButtonTime, scale), kSpinButtonPeriod)));
    }

    get_wheel();

    blinkingStars = SpaceDirector::getInstance()->get_spine_skeleton_animation("spine/pinata_stars/", "blinking_stars",
                                                                               true, true, 1);
    if (blinkingStars) {
        blinkingStars->clearTracks();
        blinkingStars->update(0);
        if (const float h = blinkingStars->getBoundingBox().size.height; h > 0)
            blinkingStars->setScale(0.3f * c.height / h);
        blinkingStars->setPosition(0.5f * W, 0.5f * H + 0.12f * c.height);
        addChild(blinkingStars, 99);
        blinkingStars->setTimeScale(1);
        blinkingStars->setAnimation(0, "idle", true);
    }

    scheduleUpdate();
    return true;
}

Wheel* FortuneWheelLayer::get_wheel() {
    if (wheel) return wheel;
    const engine::Size size = getContentSize();
    const float W = size.width, H = size.height;
    const engine::Size c = getContainer()->getContentSize();
    const float startX = 0.5f * W - kOffScreen * c.width;
    auto slideIn = [&](float y) {
        return engine::EaseInOut::create(engine::MoveTo::create(kSlideTime, {0.5f * W, y}), kSlideRate);
    };

    wheel = Wheel::create();
    if (!wheel) return nullptr;
    wheel->prepare();
    const float wheelY = 0.5f * H + 0.1f * c.height;
    wheel->setPosition(startX, wheelY);
    popup_layout::scale_to_width(wheel, kWheelWidth * c.width);
    addChild(wheel, 10);
    wheel->setRotation(0);
    lastRotation = 0;
    const float settledScale = widthScale(wheel, kWheelSettledWidth * c.width);
    wheel->runAction(engine::Sequence::create(slideIn(wheelY),
                                              engine::EaseBounceOut::create(engine::ScaleTo::create(kSettleTime, settledScale))));
    wheel->pictureAhead(settledScale);

    WheelShadow* wheelShadow = WheelShadow::create(wheel);
    shadow = wheelShadow;
    shadow->setColor(kBlack);
    shadow->setOpacity(15);
    popup_layout::scale_to_width(shadow, c.width);
    shadow->setPosition(startX, 0.5f * H + 0.04f * c.height);
    addChild(shadow, 5);
    const float shadowSettledScale = widthScale(shadow, kWheelSettledWidth * c.width);
    wheelShadow->picture.makeAhead(shadowSettledScale);
    shadow->runAction(engine::Sequence::create(
        slideIn(0.5f * H + 0.088f * c.height),
        engine::EaseBounceOut::create(engine::Spawn::create(engine::ScaleTo::create(kSettleTime, shadowSettledScale),
                                                            engine::FadeTo::create(kSettleTime, 40))),
        engine::DelayTime::create(kFoldShadowDelay),  // not on the frame the wheel settles on
        engine::CallFunc::create([this] { fold_shadow(); })));

    arrow = engine::Sprite::create("fortune_wheel/arrow.png");
    arrow->setAnchorPoint({0.5f, 0.4f});
    arrow->setPosition(0.5f * W, 0.5f * H + 0.108f * c.height);
    arrow->setScale(0);
    arrow->setRotation(0);
    addChild(arrow, 30);
    engine::Action* entrance = engine::Sequence::create(
        engine::DelayTime::create(kArrowDelay),
        engine::EaseElasticOut::create(engine::Spawn::create(engine::ScaleTo::create(kArrowTime, widthScale(arrow, kArrowWidth * c.width)),
                                                             engine::RotateBy::create(kArrowTime, 360)),
                                       kArrowPeriod));
    entrance->setTag(kArrowEntranceTag);
    arrow->runAction(entrance);

    scheduleOnce([](float) { playSound("fortune_wheel_appear"); }, 0, "fortune_wheel_appear");
    return wheel;
}

void FortuneWheelLayer::fold_shadow() {
    engine::Sprite* bg = getBg();
    if (!shadow || shadowPatch || !bg || bg->getDisplayedOpacity() != kFull) return;
    // Only the backdrop may lie under it: nothing else drawn before it may reach into its box.
    const engine::Rect box = shadow->getBoundingBox();
    for (engine::Node* child : getChildren()) {
        if (child == shadow || child == bg || child->getLocalZOrder() > shadow->getLocalZOrder()) continue;
        const bool drawsNothing = !child->isVisible() || (child->getOpacity() == 0 && child->getChildrenCount() == 0);
        if (!drawsNothing && child->getBoundingBox().intersectsRect(box)) return;
    }
    engine::BackdropPatch* patch = engine::BackdropPatch::create(*shadow, bg->getDisplayedColor());
    if (!patch) return;
    shadowPatch = patch;
    addChild(patch, shadow->getLocalZOrder());
    // Read out on the next frame; the shadow is drawn until then.
    const unsigned drawnOn = engine::Director::getInstance().getTotalFrames();
    schedule([this, patch, drawnOn](float) {
        if (engine::Director::getInstance().getTotalFrames() == drawnOn) return;
        unschedule(kFoldShadowKey);
        if (!patch->finish()) {
            patch->removeFromParent();
            shadowPatch = nullptr;
            return;
        }
        shadow->setVisible(false);
        static_cast<WheelShadow*>(shadow)->picture.letGo();
    }, 0, kFoldShadowKey);
}

float FortuneWheelLayer::spin_target(int k, float segmentRotation, int count, double u) {
    const float a = 360.0f / count;
    // The spread is the single-precision difference 0.9 - 0.1, a hair under 0.8.
    constexpr float kInto = 0.1f, kSpread = 0.9f - 0.1f;
    return 360.0f + 1800.0f * k - segmentRotation - a * (kInto + kSpread * static_cast<float>(u));
}

void FortuneWheelLayer::setControlsActive(bool active) {
    const uint8_t opacity = active ? kFull : kDimmed;
    for (ZQButton* button : {backButton, spinButton}) {
        if (!button) continue;
        button->setActive(active);
        button->getContentSprite()->setOpacity(opacity);
    }
    if (coinsSprite) {
        coinsSprite->setActive(active);
        coinsSprite->getCoinsLabel()->setOpacity(opacity);
        coinsSprite->getCoinSprite()->setOpacity(opacity);
    }
}

void FortuneWheelLayer::spin() {
    if (!wheel || !wheel->isReady() || !spin_callback || !spin_callback(kSpinPrice)) return;
    // A ball or key won before and never refilled: refill it now, so no spin lands on a stale slot.
    reload_reward_part();

    const int slot = FortuneWheelManager::getInstance()->get_reward_slot();
    WheelPart* segment = wheel->get_part_by_index(slot);
    if (!segment || wheel->getSegments().empty()) return;

    setControlsActive(false);
    wheel->setReady(false);
    turningTo = segment;
    ++spinsThisVisit;
    targetRotation = spin_target(spinsThisVisit, segment->getRotation(), static_cast<int>(wheel->getSegments().size()),
                                 engine::random::random01());
    wheel->runAction(engine::Sequence::create(
        engine::EaseQuarticActionOut::create(engine::RotateBy::create(kSpinSeconds, targetRotation - wheel->getRotation())),
        engine::CallFunc::create([this, segment] { stop(segment); })));
}

void FortuneWheelLayer::flash(float delay) {
    engine::runAfter(this, delay, [this] {
        const std::vector<engine::Color3B> flames =
            Shop::getBallFlameTailColors(ShopManager::getInstance()->get_item_selected(SHOP_ITEMS_CATEGORY_BALLS));
        const engine::Size size = getContentSize();
        engine::Sprite* rect = engine::Sprite::create();
        rect->setTextureRect({0, 0, size.width, size.height});
        rect->setColor(flames.size() == 4 ? flames[3] : kDefaultFlash);
        rect->setOpacity(kFlashOpacity);
        rect->setPosition(0.5f * size.width, 0.5f * size.height);
        addChild(rect, 5);
        rect->runAction(engine::Sequence::create(engine::EaseOut::create(engine::FadeTo::create(kFlashFade, 0), kFlashRate),
                                                 engine::RemoveSelf::create()));
    });
}

// The spin has landed on `segment`: it counts, and a won ball or key slot waits for its refill.
void FortuneWheelLayer::land(WheelPart* segment) {
    turningTo = nullptr;
    const FORTUNE_WHEEL_ITEM_TYPE type = segment->getItem().type;
    if (type == FORTUNE_WHEEL_ITEM_BALL || type == FORTUNE_WHEEL_ITEM_CHALLENGE_KEY) {
        wonSegment = segment;
        refreshPending = true;
    }
    FortuneWheelManager::add_fortune_wheel_spin_count(1);
    if (!FortuneWheelManager::is_first_spined()) FortuneWheelManager::set_first_spined();
}

std::optional<FortuneWheelManagerItem> FortuneWheelLayer::getPrizeUnderWay() const {
    if (!turningTo) return std::nullopt;
    return turningTo->getItem();
}

std::optional<FortuneWheelManagerItem> FortuneWheelLayer::take_unfinished_prize() {
    if (!turningTo) return std::nullopt;
    const FortuneWheelManagerItem item = turningTo->getItem();
    wheel->stopAllActions();
    land(turningTo);
    return item;
}

void FortuneWheelLayer::stop(WheelPart* segment) {
    for (float delay : kFlashTimes) flash(delay);
    if (reward_callback) reward_callback(segment->getItem());
    land(segment);

    engine::runAfter(this, kReenableDelay, [this] {
        wheel->setReady(true);
        if (spinButton && FortuneWheelManager::is_first_spined()) spinButton->getContentSprite()->setTexture(kSpinButton);
        setControlsActive(true);
    });
}

void FortuneWheelLayer::tick_arrow() {
    playSound("fortune_wheel_click");
    if (arrow->getActionByTag(kArrowEntranceTag)) {
        arrow->stopActionByTag(kArrowEntranceTag);
        arrow->setRotation(0);
        // The entrance may stop half grown: give the arrow its full size.
        arrow->setScale(widthScale(arrow, kArrowWidth * getContainer()->getContentSize().width));
    }
    arrow->stopActionByTag(kArrowTickTag);
    engine::Action* tick = engine::Sequence::create(engine::RotateTo::create(kTickOut, kTickAngle),
                                                    engine::RotateTo::create(kTickBack, 0));
    tick->setTag(kArrowTickTag);
    arrow->runAction(tick);
}

void FortuneWheelLayer::update(float) {
    if (!wheel || wheel->getSegments().empty()) return;
    const float rotation = wheel->getRotation();
    turnedAngle += std::fabs(rotation - lastRotation);
    lastRotation = rotation;
    const float segmentAngle = 360.0f / wheel->getSegments().size();
    if (turnedAngle >= segmentAngle) {
        turnedAngle -= segmentAngle;
        tick_arrow();
    }
}

void FortuneWheelLayer::reload_reward_part() {
    if (!refreshPending) return;
    refreshPending = false;
    if (!wonSegment) return;
    WheelPart* segment = wonSegment;
    wonSegment = nullptr;
    wheel->takePicturesBack();  // drawn piece by piece while the segment refills
    segment->reload_item(FortuneWheelManager::getInstance()->refresh_ball_slot(segment->getItem().type));
}

void FortuneWheelLayer::onExit() {
    // Closed before the reward popup was done with: the manager's slot is refilled all the same,
    // so a later wheel never offers an owned ball or a held key.
    if (refreshPending && wonSegment) {
        refreshPending = false;
        FortuneWheelManager::getInstance()->refresh_ball_slot(wonSegment->getItem().type);
        wonSegment = nullptr;
    }
    GameLayer::onExit();
}
