#pragma once
// The free gift's target: a dynamic physics sprite in one of ten shapes, its body taken from the
// shape file, a crack overlay that darkens as hits add up, and an invisible skeleton whose
// numbered bones mark where the burst's coins start. The first ten gifts come in a fixed order of
// shapes, later ones at random. Main thread only.
//
// It swings on its rope all the time: it is drawn from one picture of itself and its cracks,
// turned with it (drawn piece by piece while it fades in its burst). The picture of the look after
// the next hit is made in the frames before it, so that a hit only swaps pictures; a second hit
// that comes before that picture is made shows its cracks a few frames late.
#include <box2d/box2d.h>

#include <string>
#include <vector>

#include "engine/render/TurningPicture.h"
#include "gameplay/physics/ZQPhysicsSprite.h"

namespace engine {
class SkeletonAnimation;
}

enum PINATA_TYPE : int {
    PINATA_BY_GIFT_ORDER = 0,  // no shape given: the next one in gift order
    PINATA_BEAR = 1,
    PINATA_CIRCLE = 2,
    PINATA_DUCK = 3,
    PINATA_HEART = 4,
    PINATA_HORSE = 5,
    PINATA_ROMB = 6,
    PINATA_SHARK = 7,
    PINATA_STAR = 8,
    PINATA_BUNNY = 9,
    PINATA_DINOSAUR = 10,
};

class Pinata : public ZQPhysicsSprite {
public:
    static constexpr int kShapeCount = 10;

    // Keeps world, shape and size; the caller places and adds the node, then calls prepare().
    static Pinata* create(b2World* world, const engine::Size& size, PINATA_TYPE type);
    ~Pinata() override;
    bool init() override;

    // Look, body, crack overlay and star-positions skeleton.
    void prepare();
    // The cracks after `hits` hits (1 to 11): stage 1 up to 5, 2 for 6 to 8, 3 from 9; invisible
    // for the first two hits, then darker with every hit.
    void hit_pinata(int hits);
    // The burst's coin starts in world space, in bone-number order; missing bones are skipped.
    std::vector<engine::Vec2> get_all_stars_positions() const;

    // The shape of the next gift by the gift index (random after the tenth, or when asked).
    static PINATA_TYPE get_type(bool random);
    static std::string get_pinata_texture_path(PINATA_TYPE type);
    static std::string get_pinata_body_name(PINATA_TYPE type);
    // The crack picture of a stage for a shape ("/crack_1.png" for an unknown shape).
    static std::string get_crack_texture_path(PINATA_TYPE type, int stage);
    // Crack opacity after `hits` hits: 0 for the first two, then 61, 71, ... up to 142 at hit 11.
    static uint8_t get_crack_opacity(int hits);
    static int get_crack_stage(int hits) { return hits <= 5 ? 1 : hits <= 8 ? 2 : 3; }

    std::string get_crack_path() const;
    std::string get_stars_pos_animation_name() const;
    PINATA_TYPE getType() const { return type; }
    engine::Sprite* getCrackSprite() const { return crackSprite; }
    engine::SkeletonAnimation* getStarsPositions() const { return starsPositions; }

    void preload_assets();
    void unload_assets();

    void visit(engine::Renderer* renderer, const engine::AffineTransform& parentTransform,
               const engine::DisplayState& parent) override;
    // Whether the pinata is drawn from its picture.
    bool isPictured() const { return picture.has(); }

private:
    // The crack overlay as it is after `hits` hits.
    void showCracks(int hits);
    // Whether the cracks look the same after either number of hits.
    static bool sameLook(int hits, int otherHits);
    // The next look's picture becomes the one drawn.
    void swapInNext();
    // The renderer's copy of a crack picture that has none yet, made on a frame that only turns
    // the picture: the frame that first draws a stage's cracks into a look copies nothing.
    void uploadACrack(engine::Renderer* renderer);

    engine::Size requestedSize;
    b2World* world = nullptr;  // the scene's, not owned
    PINATA_TYPE type = PINATA_BY_GIFT_ORDER;
    engine::Sprite* crackSprite = nullptr;
    engine::SkeletonAnimation* starsPositions = nullptr;
    std::vector<std::string> loadedTextures;
    // It swings slowly: smooth on every frame, and a turn under half a pixel at its rim keeps the last.
    engine::TurningSnapshot picture{false, true, 0.5f};
    engine::TurningSnapshot nextPicture{false, true, 0.5f};  // the look after nextHits hits
    int shownHits = 0;     // the hits the cracks show
    int pictureHits = 0;   // the hits the picture shows (a hit or two behind for a few frames)
    int nextHits = -1;     // the hits the next picture is made for (-1: none)
    bool swapped = false;  // this frame's picture was just swapped in
};
