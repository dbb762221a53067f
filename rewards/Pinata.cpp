/*
 * Builds a pinata, shows its damage and keeps its drawing cheap. create() stores the arguments,
 * and prepare() must follow to make the texture, body, crack overlay and the hidden skeleton that
 * marks the star positions. hit_pinata() sets the cracks for a hit count, and visit() draws a
 * picture of the whole, using frames that merely redraw it to get the next look ready. shownHits
 * tells what the cracks show, while pictureHits and nextHits tell which look each picture holds,
 * with -1 in nextHits for none.
 */
#include "rewards/Pinata.h"

#include <algorithm>
#include <array>
#include <new>

#include "app/SoundDirector.h"
#include "app/SpaceDirector.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Actions.h"
#include "engine/core/Random.h"
#include "engine/render/SDLRenderer.h"
#include "engine/render/TextureCache.h"
#include "gameplay/FixtureStyle.h"
#include "gameplay/physics/GB2ShapeCache.h"
#include "gameplay/physics/PhysicsUnits.h"
#include "rewards/Gift.h"

namespace {

struct ShapeInfo {
    const char* word;        // the texture and the shape file's body
    const char* crackFolder;
    const char* starsAnimation;
};

// By PINATA_TYPE − 1.
constexpr std::array<ShapeInfo, Pinata::kShapeCount> kShapes{{
    {"pinata_bear", "free_gift/cracks/bear", "bear"},
    {"pinata_circle", "free_gift/cracks/circle", "ball"},
    {"pinata_duck", "free_gift/cracks/duck", "duck"},
    {"pinata_heart", "free_gift/cracks/heart", "heart"},
    {"pinata_horse", "free_gift/cracks/horse", "lama"},
    {"pinata_romb", "free_gift/cracks/romb", "romb"},
    {"pinata_shark", "free_gift/cracks/shark", "shark"},
    {"pinata_star", "free_gift/cracks/star", "star"},
    {"pinata_bunny", "free_gift/cracks/bunny", "rabbit"},
    {"pinata_dinosaur", "free_gift/cracks/dinosaur", "dino"},
}};
// A type outside the table borrows the bear's texture and body; known() keeps such a type away
// from the crack textures.
constexpr ShapeInfo kUnknownShape{"pinata_bear", "", ""};

// Star, horse, duck, heart, bear, romb, shark, circle, bunny, dinosaur.
constexpr std::array<PINATA_TYPE, Pinata::kShapeCount> kGiftOrder{
    PINATA_STAR, PINATA_HORSE, PINATA_DUCK, PINATA_HEART, PINATA_BEAR,
    PINATA_ROMB, PINATA_SHARK, PINATA_CIRCLE, PINATA_BUNNY, PINATA_DINOSAUR};

constexpr int kHitSounds = 12;
constexpr int kLastStarBone = 70;
constexpr int kLastHitShown = 11;
const engine::Color3B kCrackColor{119, 29, 126};

// Guards the table lookup: types count from 1 and the table from 0, so type 1 reads entry 0.
bool known(PINATA_TYPE type) { return type >= 1 && type <= Pinata::kShapeCount; }
const ShapeInfo& shape(PINATA_TYPE type) { return known(type) ? kShapes[type - 1] : kUnknownShape; }

}  // namespace

Pinata* Pinata::create(b2World* world, const engine::Size& size, PINATA_TYPE type) {
    auto* pinata = new (std::nothrow) Pinata();
    if (!pinata) return nullptr;
    pinata->world = world;
    pinata->requestedSize = size;
    pinata->type = type;
    if (!pinata->init()) {
        delete pinata;
        return nullptr;
    }
    // The caller does not own the result; it lives on as long as something retains it, as a parent
    // node does.
    pinata->autorelease();
    return pinata;
}

Pinata::~Pinata() { unload_assets(); }

bool Pinata::init() { return engine::Sprite::init(); }

// ---- shapes

PINATA_TYPE Pinata::get_type(bool random) {
    const int index = Gift::get_gift_index();
    // The first ten gifts go through the fixed order, so index 0 gives the star and index 3 the
    // heart. From index 10 on, for a negative index or when asked, the shape is drawn from the
    // same ten.
    if (!random && index >= 0 && index < kShapeCount) return kGiftOrder[index];
    return kGiftOrder[engine::random::randomInt(0, kShapeCount - 1)];
}

std::string Pinata::get_pinata_texture_path(PINATA_TYPE type) {
    return std::string("free_gift/") + shape(type).word + ".png";
}

std::string Pinata::get_pinata_body_name(PINATA_TYPE type) { return shape(type).word; }

std::string Pinata::get_crack_texture_path(PINATA_TYPE type, int stage) {
    return std::string(shape(type).crackFolder) + "/crack_" + std::to_string(stage) + ".png";
}

uint8_t Pinata::get_crack_opacity(int hits) {
    if (hits <= 2) return 0;
    // In whole percent, so every step lands on its exact value: 24 % at hit 3, 4 % more a hit, at
    // most 60 %.
    const int percent = std::min(20 + (hits - 2) * 4, 60);
    // Hit 3 gives 24 * 255 / 100 = 61, and hit 12 is the first to reach the cap, 60 * 255 / 100 =
    // 153.
    return static_cast<uint8_t>(percent * 255 / 100);
}

std::string Pinata::get_crack_path() const { return shape(type).crackFolder; }

std::string Pinata::get_stars_pos_animation_name() const { return shape(type).starsAnimation; }

// ---- building

void Pinata::prepare() {
    preload_assets();

    setTexture(get_pinata_texture_path(type));
    const float width = getContentSize().width;
    // Fitted by width alone, so the proportions stay: a width of 300 asked of a texture 600 wide
    // gives 0.5.
    if (width > 0) setScale(requestedSize.width / width);

    if (world) {
        b2Body* b = createBody(world, b2_dynamicBody);
        b->SetLinearDamping(0.5f);
        b->SetAngularDamping(1.0f);
        bodyFollowsSprite = false;
        GB2ShapeCache::sharedGB2ShapeCache()->addShapesWitNameAndSprite(kGameShapeFile, get_pinata_body_name(type), this);
        // The density changes the feel of later contacts only: the body's mass stays as the shape
        // file gave it.
        b2FixtureDef style;
        style.density = 0.2f;
        style.friction = 1.3f;
        style.restitution = 1.1f;
        style.isSensor = false;
        style.filter.categoryBits = 0x0020;
        // 0x0005 lets in category 0x0001, which throw_resting_ball() gives a thrown ball. Change
        // either side alone and the hits stop.
        style.filter.maskBits = 0x0005;
        for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) restyle_fixture(f, style);
    }

    // The children are laid out in the pinata's own unscaled space, hence its content size and not
    // the requested one.
    const engine::Size own = getContentSize();
    // A shape without cracks keeps an empty overlay.
    crackSprite = known(type) ? engine::Sprite::create(get_crack_texture_path(type, 1)) : nullptr;
    if (!crackSprite) crackSprite = engine::Sprite::create();
    crackSprite->setPosition(own.width / 2, own.height / 2);
    if (crackSprite->getContentSize().width > 0) crackSprite->setScale(own.width / crackSprite->getContentSize().width);
    crackSprite->setColor(kCrackColor);
    // Matches the opacity of hit 0; cracks first show at hit 3.
    crackSprite->setOpacity(0);
    addChild(crackSprite);

    starsPositions = SpaceDirector::getInstance()->get_spine_skeleton_animation("spine/stars_positions/",
                                                                                "star_coin_positions", true, true, 1);
    if (starsPositions) {
        starsPositions->clearTracks();
        starsPositions->update(0);
        const float box = starsPositions->getBoundingBox().size.width;
        if (box > 0) starsPositions->setScale(0.052f * own.width / box);
        starsPositions->setPosition(own.width / 2, own.height / 2);
        // Kept out of sight, as just its bones are read, by get_all_stars_positions().
        starsPositions->setVisible(false);
        starsPositions->setTimeScale(1);
        addChild(starsPositions, 99);
        const std::string animation = get_stars_pos_animation_name();
        if (!animation.empty()) starsPositions->setAnimation(0, animation, true);
        // Poses the bones by the animation just set, so the star positions are right before the
        // first frame runs.
        starsPositions->update(0);
    }
}

bool Pinata::sameLook(int hits, int otherHits) {
    // Between hits 2 and 12 each count has its own opacity, so there every hit is a new look.
    return get_crack_opacity(hits) == get_crack_opacity(otherHits) && get_crack_stage(hits) == get_crack_stage(otherHits);
}

void Pinata::hit_pinata(int hits) {
    if (!crackSprite || !known(type)) return;
    // Has to be worked out before shownHits is overwritten on the next line.
    const bool inTurn = hits == shownHits + 1;
    shownHits = hits;
    showCracks(hits);
    if (!picture.has() || sameLook(hits, pictureHits)) return;
    // The usual case: the picture for this hit was made ahead during quiet frames, so the hit
    // costs a swap and no redraw.
    if (nextPicture.has() && sameLook(hits, nextHits)) {
        swapInNext();
    } else if (!inTurn) {
        picture.forget();  // pictured anew as it is drawn
    }
    // A hit in turn whose look is not made yet (two hits in a moment): the picture keeps the
    // last look for the few frames that make this one.
}

void Pinata::swapInNext() {
    std::swap(picture, nextPicture);
    pictureHits = nextHits;
    // After the swap this holds the old look, which is of no more use.
    nextPicture.forget();
    nextHits = -1;
    // Tells visit() to start no new picture on the frame that swapped.
    swapped = true;
}

void Pinata::showCracks(int hits) {
    crackSprite->setOpacity(get_crack_opacity(hits));
    crackSprite->setTexture(get_crack_texture_path(type, get_crack_stage(hits)));
    const float own = crackSprite->getContentSize().width;
    // Set again after each texture change, so a stage whose picture has another width still covers
    // the pinata.
    if (own > 0) crackSprite->setScale(getContentSize().width / own);
}

void Pinata::visit(engine::Renderer* renderer, const engine::AffineTransform& parentTransform,
                   const engine::DisplayState& parent) {
    // A fading pinata (its burst) is drawn as its pieces fade.
    const bool fading = getOpacity() < 255 || (crackSprite && crackSprite->getNumberOfRunningActions() > 0);
    // A look made late shows as soon as its picture is whole.
    if (picture.has() && !sameLook(shownHits, pictureHits) && nextPicture.has() && sameLook(nextHits, shownHits))
        swapInNext();
    // Read before draw(), which may make the picture; the difference tells the frame that made it
    // from one that just drew it.
    const bool pictured = picture.has();
    // While the picture is being made, the pieces themselves have to be drawn, as it cannot be its
    // own source. The same plain drawing serves a fade and a picture that could not be drawn.
    if (picture.isMaking() || fading || !picture.draw(*this, renderer, parentTransform, parent)) {
        if (fading) {
            // A picture holds one fixed look, which a fade changes from frame to frame, so both
            // are dropped.
            picture.forget();
            nextPicture.forget();
            nextHits = -1;
        }
        ZQPhysicsSprite::visit(renderer, parentTransform, parent);
        return;
    }
    if (!pictured) pictureHits = shownHits;  // made on this frame
    // On a frame that only turned the picture, a piece of the next look: the one the cracks show
    // already, or else the one after the next hit (none on a frame that swapped pictures).
    const bool ahead = pictured && !swapped && crackSprite && known(type);
    swapped = false;
    if (!ahead) return;
    // If the cracks are ahead of the picture, their look comes first. With both at hit 4 the
    // wanted look is 5; if hit 5 lands before that is ready, 5 is still wanted. At hit 11 there is
    // nothing further to make.
    const int wanted = !sameLook(shownHits, pictureHits) ? shownHits : shownHits < kLastHitShown ? shownHits + 1 : -1;
    if (wanted < 0) return;
    if (nextHits < 0 || !sameLook(nextHits, wanted)) {
        // A picture begun for another look, say after a jump in the count, is dropped before the
        // new one is noted.
        nextPicture.forget();
        nextHits = wanted;
    }
    if (nextPicture.has()) {
        // With the next picture ready, the spare frame goes to uploading one crack texture.
        uploadACrack(renderer);
        return;
    }
    // The cracks wear the wanted look just while its picture is made. The second call puts the
    // current one back, or the pinata would show a hit that has not landed.
    showCracks(wanted);
    nextPicture.makeUndrawn(*this, renderer, parentTransform);
    showCracks(shownHits);
}

void Pinata::uploadACrack(engine::Renderer* renderer) {
    engine::SDLRenderer* sdl = engine::SDLRenderer::from(renderer);
    if (!sdl) return;
    auto& cache = engine::TextureCache::getInstance();
    for (const std::string& path : loadedTextures) {
        engine::Texture2D* crack = cache.getTextureForKey(path);
        // Skips a texture that is not loaded yet or is already uploaded, and the return below ends
        // the search at the first one handled, so one call uploads at most one.
        if (!crack || !crack->hasPixels() || crack->isUploadedTo(sdl->getSDLRenderer())) continue;
        crack->textureFor(sdl->getSDLRenderer());
        return;
    }
}

std::vector<engine::Vec2> Pinata::get_all_stars_positions() const {
    std::vector<engine::Vec2> out;
    if (!starsPositions) return out;
    // The bones are named "0" to "70". A number the skeleton lacks is skipped, so the result holds
    // at most 71 positions and may be shorter.
    for (int i = 0; i <= kLastStarBone; ++i)
        if (auto p = starsPositions->getBoneWorldPosition(std::to_string(i))) out.push_back(*p);
    return out;
}

// ---- assets

void Pinata::preload_assets() {
    if (known(type)) {
        auto& cache = engine::TextureCache::getInstance();
        for (int stage = 1; stage <= 3; ++stage) {
            // Held until the pinata goes: a later hit shows them in the frame it lands.
            loadedTextures.push_back(get_crack_texture_path(type, stage));
            cache.preload(loadedTextures.back());
        }
    }
    for (int k = 1; k <= kHitSounds; ++k) {
        // Sound 1 loads after 0.1 s and sound 12 after 1.2 s, so the loads do not all fall in one
        // frame.
        runAction(engine::Sequence::create(engine::DelayTime::create(0.1f * k), engine::CallFunc::create([k] {
            SoundDirector::getInstance()->preloadSoundByPath("ev_pinata_" + std::to_string(k));
        })));
    }
}

void Pinata::unload_assets() {
    auto& cache = engine::TextureCache::getInstance();
    for (const std::string& path : loadedTextures) {
        // The preload's hold is given up first, then the texture is dropped from the cache.
        cache.letGoOfPreload(path);
        cache.removeTextureForKey(path);
    }
    // Leaves nothing for a second call to release again.
    loadedTextures.clear();
}
