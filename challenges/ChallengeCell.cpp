/*
 * Draws one entry of the challenge list in one of four looks: open, finished, locked, or the
 * fortune family's own locked look. Parts are made on first request by their getters and kept, and
 * the looks place, scale and repaint them. The cell's size, type, percent and unlocked state must
 * be set before updateContent, because the getters and the looks read them. Within a look, a
 * getter has to run before the matching field is used directly, and a part is scaled before others
 * are measured against it.
 */
#include "challenges/ChallengeCell.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "app/GameFonts.h"
#include "app/SpaceDirector.h"
#include "challenges/ChallengeProgressBar.h"
#include "challenges/Challenges.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Actions.h"
#include "engine/core/Easing.h"
#include "engine/core/Random.h"
#include "engine/render/Create.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "screens/PopupLayout.h"

namespace {

constexpr const char* kFramePicture = "Challenges/Selection/white_frame.png";
constexpr const char* kPlayPicture = "Challenges/Selection/big_play.png";
constexpr const char* kProgressPicture = "Challenges/Selection/progress.png";
constexpr const char* kLockPicture = "Challenges/Selection/lock.png";
constexpr const char* kCompletedBg = "Challenges/Selection/completed_bg.png";
constexpr const char* kLockedBg = "Challenges/Selection/locked_bg.png";
constexpr const char* kFortuneDisabled = "Challenges/Selection/fortune_disabled.png";
constexpr const char* kWheelPicture = "Challenges/Selection/icon_wheel.png";
constexpr const char* kKeyPicture = "Challenges/Selection/icon_key.png";
constexpr const char* kSpineFolder = "spine/challenges_select_button/";
constexpr const char* kSpineName = "challenges_buton";
constexpr int kLogoZ = 99;
constexpr float kIconWidth = 0.98f;  // of the card: the family's picture over its frame
const engine::Color3B kWhite{255, 255, 255};
const engine::Color3B kGrey{124, 124, 124};
const engine::Color3B kMint{126, 245, 204};

// How each family of the list looks while it is open.
struct FamilyLook {
    float logoWidth;         // open and finished looks, of W
    float lockedLogoWidth;   // locked look, of W (0: unchanged)
    const char* title;
    float titleX;            // of W
    const char* skin;
};

// The offset from CHALLENGE_TIME is the row index, so the rows must stay in the enum's order. A
// type outside the range gives null, and callers then leave out the family's title, skin and logo
// width.
const FamilyLook* lookOf(int type) {
    static const FamilyLook looks[] = {
        {0.115f, 0.125f, "TIME", 0.55f, "time"},     {0.14f, 0.15f, "SCORE", 0.6f, "crown"},
        {0.12f, 0.13f, "BOUNCE", 0.625f, "bounce"},  {0.1f, 0.11f, "NO AIM", 0.6f, "target"},
        {0.1f, 0.0f, "COLLECT", 0.62f, "token"},
    };
    return type >= CHALLENGE_TIME && type <= CHALLENGE_FORTUNE ? &looks[type - CHALLENGE_TIME] : nullptr;
}

void centre(engine::Node* node, const engine::Size& s) { node->setPosition(0.5f * s.width, 0.5f * s.height); }

// Both edges assume a node anchored at its centre: at x 300 with a drawn width of 80 they are 260
// and 340.
float left(const engine::Node* node) { return node->getPositionX() - 0.5f * node->getBoundingBox().size.width; }
float right(const engine::Node* node) { return node->getPositionX() + 0.5f * node->getBoundingBox().size.width; }

// Shrinks the label (never grows it) to that drawn width at the most, whatever the font's width.
void shrinkTo(engine::Label* label, float room) {
    // The bounding box already includes the present scale, so the ratio multiplies that scale
    // instead of replacing it.
    const float w = label->getBoundingBox().size.width;
    if (room > 0 && w > room) label->setScale(label->getScale() * room / w);
}

// A centred label kept between `from` and `to`.
void keepBetween(engine::Label* label, float from, float to, float margin) {
    const float x = label->getPositionX();
    // The nearer bound decides, as a centred text grows equally both ways. At x 330 between 200
    // and 500 with margin 10, the room is 2 * 130 - 10 = 250.
    shrinkTo(label, 2.0f * std::min(x - from, to - x) - margin);
}

// The list opens without waiting for its pictures: each has its size at once and its pixels from
// the loader thread a frame later.
engine::Sprite* pictureSoon(const std::string& path) {
    return engine::Sprite::createWithTexture(engine::TextureCache::getInstance().addImageSoon(path));
}

void showSoon(engine::Sprite* sprite, const std::string& path) {
    engine::Texture2D* texture = engine::TextureCache::getInstance().addImageSoon(path);
    sprite->setTexture(texture);
    // The rect is set to the whole new picture, since the sprite may have been showing one of
    // another size.
    sprite->setTextureRect({engine::Vec2::ZERO, texture->getContentSize()});
}

}  // namespace

void ChallengeCell::decodePicturesAtDrawnWidth(float cellPixelsWide) {
    engine::TextureCache& cache = engine::TextureCache::getInstance();
    // Rounded up so that the decoded width is never below the drawn one: a cell 540.5 pixels wide
    // asks for 541 for the frames and 530 for the icons.
    const int card = static_cast<int>(std::ceil(cellPixelsWide));
    const int icon = static_cast<int>(std::ceil(kIconWidth * cellPixelsWide));
    for (const char* path : {kFramePicture, kCompletedBg, kLockedBg}) cache.decodeAtDrawnWidth(path, card);
    cache.decodeAtDrawnWidth(kFortuneDisabled, icon);
    for (int type = CHALLENGE_TIME; type <= CHALLENGE_FORTUNE; ++type)
        cache.decodeAtDrawnWidth(Challenges::get_challenge_select_bg(static_cast<CHALLENGE_TYPE>(type)), icon);
}

ChallengeCell* ChallengeCell::create() {
    // Only the plain sprite is initialised here; the parts wait until a look asks for them.
    return engine::createOrNull<ChallengeCell>([](ChallengeCell& c) { return c.engine::Sprite::init(); });
}

// Handing the part back lets a getter attach it and store it in one expression.
engine::Sprite* ChallengeCell::add(engine::Sprite* part, int z) {
    addChild(part, z);
    return part;
}

// ---- the parts

engine::Sprite* ChallengeCell::getBg() {
    if (!bg_) bg_ = add(pictureSoon(kFramePicture));
    return bg_;
}

engine::Sprite* ChallengeCell::getIcon() {
    // The picture is picked by the type at the first call and then kept, so the type must be set
    // before any look is drawn.
    if (!icon_) icon_ = add(pictureSoon(Challenges::get_challenge_select_bg(static_cast<CHALLENGE_TYPE>(type))));
    return icon_;
}

engine::Sprite* ChallengeCell::getPlay() {
    if (!play_) play_ = add(pictureSoon(kPlayPicture));
    return play_;
}

engine::Sprite* ChallengeCell::getLogo() {
    if (!logo_) logo_ = add(pictureSoon(Challenges::get_challenge_logo(static_cast<CHALLENGE_TYPE>(type))), kLogoZ);
    return logo_;
}

engine::Label* ChallengeCell::getTitle() {
    if (!titleLabel_) {
        // The font size comes from the cell's height, so the cell needs its size before the first
        // call. The word is a starting text that the looks replace.
        titleLabel_ = engine::Label::createWithTTF("TIME", game_fonts::kBold, 0.4f * getContentSize().height);
        titleLabel_->setAlignment(engine::TextHAlignment::CENTER);
        titleLabel_->setColor(kWhite);
        addChild(titleLabel_);
    }
    return titleLabel_;
}

engine::Sprite* ChallengeCell::getLock() {
    if (!lock_) lock_ = add(pictureSoon(kLockPicture));
    return lock_;
}

engine::SkeletonAnimation* ChallengeCell::getSpineAnimation() {
    if (!spine_) {
        // The skeleton may be null; it is then not stored as made, and the next call tries again.
        spine_ = SpaceDirector::getInstance()->get_spine_skeleton_animation(kSpineFolder, kSpineName, true, true, 1.0f);
        if (spine_) {
            spine_->update(0);
            // Each cell's emblem breathes at its own pace.
            spine_->setTimeScale(engine::random::randomReal(0.5f, 1.5f));
            addChild(spine_);
        }
    }
    return spine_;
}

engine::Sprite* ChallengeCell::getProgress() {
    // The bar takes the percentage it has at this first call.
    if (!progress_) progress_ = add(make_challenge_progress_bar(kProgressPicture, percent));
    return progress_;
}

// ---- the looks

void ChallengeCell::updateContent() {
    ZQCollectionViewCell::updateContent();
    // The lock is tested first, so a locked cell shows as locked even at 100 percent.
    if (!unlocked)
        type == CHALLENGE_FORTUNE ? showLockedFortune() : showLocked();
    else if (percent >= 100)
        showFinished();
    else
        showOpen();
}

// Clears the running animation, so each look has to set its own afterwards. Without a skeleton it
// does nothing, which is why the looks test spine_ before using it.
void ChallengeCell::fitSpine(float width) {
    engine::SkeletonAnimation* s = getSpineAnimation();
    if (!s) return;
    centre(s, getContentSize());
    popup_layout::scale_to_width(s, width);
    s->clearTracks();
}

void ChallengeCell::placeProgress() {
    const engine::Size s = getContentSize();
    engine::Sprite* p = getProgress();
    // The bar is as tall as the drawn icon, so the icon must be scaled before this runs.
    popup_layout::scale_to_height(p, getIcon()->getBoundingBox().size.height);
    // Puts the bar's left edge at 1 percent of the cell's width: in a cell 600 wide, a bar drawn
    // 100 wide is centred at 56 and starts at 6.
    p->setPosition(0.5f * p->getBoundingBox().size.width + 0.01f * s.width, 0.5f * s.height);
}

void ChallengeCell::showOpen() {
    const engine::Size s = getContentSize();
    getLogo()->setPosition(0.38f * s.width, 0.5f * s.height);
    popup_layout::scale_to_width(getBg(), s.width);
    centre(bg_, s);
    popup_layout::scale_to_width(getIcon(), kIconWidth * s.width);
    centre(icon_, s);
    fitSpine(icon_->getBoundingBox().size.width);
    popup_layout::scale_to_width(getPlay(), 0.08f * s.width);
    play_->setPosition(0.88f * s.width, 0.5f * s.height);
    placeProgress();
    // Scaled while the label still holds its previous text; the family's title comes after, and
    // keepBetween then narrows it if needed.
    popup_layout::scale_to_height(getTitle(), 0.35f * s.height);
    if (const FamilyLook* look = lookOf(type)) {
        if (type == CHALLENGE_FORTUNE) logo_->setPosition(0.37f * s.width, 0.5f * s.height);
        popup_layout::scale_to_width(logo_, look->logoWidth * s.width);
        titleLabel_->setString(look->title);
        titleLabel_->setPosition(look->titleX * s.width, 0.5f * s.height);
        if (spine_) spine_->setSkin(look->skin);
        // Has to come last, because it measures the logo and the play picture where they finally
        // stand and the title with its final text.
        keepBetween(titleLabel_, right(logo_), left(play_), 0.02f * s.width);
    }
    if (spine_) spine_->setAnimation(0, "idle", true);
}

void ChallengeCell::showFinished() {
    const engine::Size s = getContentSize();
    getLogo()->setPosition(0.38f * s.width, 0.5f * s.height);
    showSoon(getBg(), kCompletedBg);
    popup_layout::scale_to_width(bg_, s.width);
    centre(bg_, s);
    fitSpine(0.975f * s.width);
    if (spine_) {
        // Replaces the random pace getSpineAnimation gave the emblem, so finished cells play at
        // normal speed.
        spine_->setTimeScale(1.0f);
        spine_->setAnimation(0, "blick", true);
    }
    popup_layout::scale_to_height(getTitle(), 0.19f * s.height);
    titleLabel_->setString(kFinishedText);
    titleLabel_->setPosition(0.65f * s.width, 0.5f * s.height);
    // The title sits at 0.65 of the width, nearer the right bound. In a cell 600 wide that is 390
    // between 180 and 582, so the text may take 2 * 192 - 12 = 372.
    keepBetween(titleLabel_, 0.3f * s.width, 0.97f * s.width, 0.02f * s.width);
    if (const FamilyLook* look = lookOf(type)) popup_layout::scale_to_width(logo_, look->logoWidth * s.width);
}

void ChallengeCell::showLocked() {
    const engine::Size s = getContentSize();
    showSoon(getBg(), kLockedBg);
    popup_layout::scale_to_width(bg_, s.width);
    centre(bg_, s);
    popup_layout::scale_to_height(getLock(), 0.2f * s.height);
    lock_->setPosition(0.27f * s.width, 0.5f * s.height);
    popup_layout::scale_to_height(getTitle(), 0.18f * s.height);
    char text[64];
    // With 5 needed and 3 completed the text reads "COMPLETE 2 MORE CHALLENGES". Even the longest
    // int fits the buffer.
    std::snprintf(text, sizeof text, "COMPLETE %i MORE CHALLENGES", needed - Challenges::get_challenges_completed_count());
    titleLabel_->setString(text);
    // Anchored at its left edge, the text runs rightwards from the lock. Its room is therefore
    // simply the right limit less its x, 376 for x 200 in a cell 600 wide, where keepBetween would
    // expect a centred label.
    titleLabel_->setAnchorPoint({0, 0.5f});
    titleLabel_->setAlignment(engine::TextHAlignment::LEFT);
    titleLabel_->setPosition(lock_->getPositionX() + 0.9f * lock_->getBoundingBox().size.width, 0.5f * s.height);
    shrinkTo(titleLabel_, 0.96f * s.width - titleLabel_->getPositionX());  // inside the frame
    const FamilyLook* look = lookOf(type);
    if (look && look->lockedLogoWidth > 0) popup_layout::scale_to_width(getLogo(), look->lockedLogoWidth * s.width);
    getLogo()->setPosition(0.12f * s.width, 0.5f * s.height);
}

// Reuses the open look's icon, play and logo sprites with other pictures. Each picture is swapped
// before its sprite is scaled, since the scale is worked out from the size of the picture shown.
void ChallengeCell::showLockedFortune() {
    const engine::Size s = getContentSize();
    popup_layout::scale_to_width(getBg(), s.width);
    centre(bg_, s);
    showSoon(getIcon(), kFortuneDisabled);
    popup_layout::scale_to_width(icon_, kIconWidth * s.width);
    centre(icon_, s);
    fitSpine(icon_->getBoundingBox().size.width);
    if (spine_) {
        spine_->setSkin("token");
        spine_->setAnimation(0, "idle", true);
    }
    // Follows the icon's swap and scaling, as the bar copies the icon's drawn height.
    placeProgress();
    showSoon(getPlay(), kWheelPicture);
    popup_layout::scale_to_width(play_, 0.115f * s.width);
    play_->setColor(kMint);
    play_->setPosition(0.88f * s.width, 0.5f * s.height);
    getTitle()->setString(kNeedsKeyText);
    titleLabel_->setColor(kMint);
    popup_layout::scale_to_height(titleLabel_, 0.3f * s.height);
    titleLabel_->setPosition(0.6f * s.width, 0.5f * s.height);
    showSoon(getLogo(), kKeyPicture);
    logo_->setPosition(0.33f * s.width, 0.5f * s.height);
    popup_layout::scale_to_width(logo_, 0.07f * s.width);
    logo_->setColor(kMint);
    keepBetween(titleLabel_, right(logo_), left(play_), 0.02f * s.width);
}

// Blinks the title and the lock twice, 0.6 s in all. Each round ends on the second colour, which
// is the resting one: mint for the fortune title, white for the others.
void ChallengeCell::animate_on_not_available() {
    const bool fortune = type == CHALLENGE_FORTUNE;
    const engine::Color3B a = fortune ? kWhite : kGrey;
    const engine::Color3B b = fortune ? kMint : kWhite;
    auto tint = [](const engine::Color3B& c) { return engine::EaseInOut::create(engine::TintTo::create(0.15f, c), 2.0f); };
    engine::Repeat* blink = engine::Repeat::create(engine::Sequence::create(tint(a), tint(b)), 2);
    // An action drives one node at a time, so each part runs its own clone. The fields are read
    // directly, not through the getters, so that a blink never creates a part the current look
    // doesn't have.
    if (titleLabel_) titleLabel_->runAction(blink->clone());
    if (lock_) lock_->runAction(blink->clone());
}
