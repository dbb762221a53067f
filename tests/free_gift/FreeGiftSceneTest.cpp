// The free-gift scene's layout, rope, aiming, throw and lost balls.

#include <cmath>
#include <memory>
#include <vector>

#include "free_gift/FreeGiftFixture.h"
#include "engine/core/Random.h"
#include "engine/render/Image.h"
#include "engine/render/TextureCache.h"
#include "gameplay/CrossshairBall.h"
#include "gameplay/physics/PhysicsUnits.h"
#include "rewards/BallMissions.h"
#include "rewards/Pinata.h"

namespace {

using FreeGiftSceneTest = FreeGiftTest;

// Positions and sizes are checked as fractions of the design size, so they hold at other
// resolutions. The index is set before openGift because the shape and the reward follow from the
// gift order when the scene opens.
TEST_F(FreeGiftSceneTest, LaysOutBasketRopePinataBallAndDots) {
    setGiftIndex(0);
    FreeGiftScene* gift = openGift();
    ASSERT_NE(gift, nullptr);
    const float W = gift->designWidth(), H = gift->designHeight();
    const float cx = kWidth / 2, cy = kHeight / 2;

    EXPECT_EQ(gift->getTag(), FreeGiftScene::kLayerTag);
    EXPECT_EQ(gift->getPinataType(), PINATA_STAR) << "the first gift is the star";
    EXPECT_TRUE(Game::getInstance()->getJustCollectedFreeGift());
    EXPECT_GE(gift->getRewardLeft(), 100);
    EXPECT_LE(gift->getRewardLeft(), 110);

    EXPECT_NEAR(gift->getBasket()->getPosition().x, cx, 0.01f);
    EXPECT_NEAR(gift->getBasket()->getPosition().y, cy - 0.25f * H, 0.01f);
    EXPECT_TRUE(gift->getBasket()->haveBall);
    EXPECT_FALSE(gift->getBasket()->canCatchBall);
    EXPECT_NEAR(gift->getRopeEnd()->getPosition().y, cy + 0.4f * H, 0.01f);
    EXPECT_TRUE(gift->getRopeEnd()->body->GetFixtureList()->IsSensor());

    Pinata* pinata = gift->getPinata();
    EXPECT_EQ(pinata->getTag(), FreeGiftScene::TAG_PINATA);
    // The content size is unscaled, so it takes the scale to get the width on screen.
    EXPECT_NEAR(pinata->getContentSize().width * pinata->getScaleX(), 0.85f * W, 0.5f);

    ASSERT_EQ(gift->getBalls().size(), 1u);
    Ball* ball = gift->getRestingBall();
    // A static body is not moved by gravity, which keeps the waiting ball in the basket until a
    // release makes it dynamic.
    EXPECT_EQ(ball->body->GetType(), b2_staticBody);
    EXPECT_NEAR(ball->getBoundingBox().size.width, 0.1f * W, 0.5f);
    EXPECT_FLOAT_EQ(ball->body->GetFixtureList()->GetDensity(), 6.5f);

    ASSERT_EQ(gift->getTrajectoryDots().size(), 10u);
    for (engine::Sprite* dot : gift->getTrajectoryDots()) EXPECT_FALSE(dot->isVisible());

    // Side walls and a top, no floor: a ball thrown straight up comes back down through the bottom.
    int walls = 0;
    for (engine::Node* n : gift->getChildren())
        if (n->getTag() == FreeGiftScene::TAG_WALL || n->getTag() == FreeGiftScene::TAG_RIGHT_WALL) ++walls;
    EXPECT_EQ(walls, 3);

    // Index 1 means one gift has been counted already, so this scene gets the second shape in the
    // order and a smaller reward.
    setGiftIndex(1);
    FreeGiftScene* second = openGift();
    EXPECT_GE(second->getRewardLeft(), 61);
    EXPECT_LE(second->getRewardLeft(), 75);
    EXPECT_EQ(second->getPinataType(), PINATA_HORSE);
}

// Lengths are in physics units. Anchors are fractions of the pinata's scaled height on both axes,
// so the horse's -0.04 is also multiplied by the height and not by the width. The last case, 11,
// lies past the ten shapes and checks the fallback: a length of 0.3 and an anchor at the pinata's
// origin.
TEST_F(FreeGiftSceneTest, TheRopeHasItsShapesLengthAndAnchor) {
    struct Case {
        PINATA_TYPE type;
        float length;
        engine::Vec2 anchor;
    };
    const Case cases[] = {{PINATA_BEAR, 0.5f, {0, 0.35f}},      {PINATA_CIRCLE, 0.4f, {0, 0.3f}},
                          {PINATA_DUCK, 0.3f, {0, 0.38f}},      {PINATA_HEART, 1.5f, {0, 0.22f}},
                          {PINATA_HORSE, 2.5f, {-0.04f, 0.22f}}, {PINATA_ROMB, 1.0f, {0, 0.3f}},
                          {PINATA_SHARK, 2.5f, {0, 0.22f}},     {PINATA_STAR, 0.65f, {0, 0.3f}},
                          {PINATA_BUNNY, 2.75f, {0, 0.18f}},    {PINATA_DINOSAUR, 0.8f, {0, 0.35f}},
                          {static_cast<PINATA_TYPE>(11), 0.3f, {0, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        EXPECT_FLOAT_EQ(FreeGiftScene::get_lenght_of_rope(c.type), c.length);
        FreeGiftScene* gift = openGift(c.type);
        ASSERT_NE(gift, nullptr);
        EXPECT_EQ(gift->getPinataType(), c.type) << "a chosen shape wins over the gift order";
        b2DistanceJoint* rope = gift->getRopeJoint();
        ASSERT_NE(rope, nullptr);
        EXPECT_FLOAT_EQ(rope->GetLength(), c.length);
        // The joint keeps its two bodies, the rope's end and the pinata, from colliding with each
        // other.
        EXPECT_FALSE(rope->GetCollideConnected());
        // Box2D treats a distance joint with zero stiffness as rigid, so a positive value is what
        // lets the rope stretch and bounce.
        EXPECT_GT(rope->GetStiffness(), 0) << "a spring, not a rod";
        const float h = gift->getPinata()->getContentSize().height * gift->getPinata()->getScaleY();
        // The joint stores its anchor in physics units, while the expected value comes from the
        // sprite's size in points, so it is converted first.
        const engine::Vec2 anchor = physics::toPoints(rope->GetLocalAnchorB());
        EXPECT_NEAR(anchor.x, c.anchor.x * h, 0.5f);
        EXPECT_NEAR(anchor.y, c.anchor.y * h, 0.5f);
    }
}

TEST_F(FreeGiftSceneTest, TheRopeIsDrawnFromItsEndToThePinata) {
    FreeGiftScene* gift = openGift(PINATA_HEART);
    frames(30);
    const engine::Vec2 a = physics::toPoints(gift->getRopeJoint()->GetAnchorA());
    const engine::Vec2 b = physics::toPoints(gift->getRopeJoint()->GetAnchorB());
    engine::Sprite* rope = gift->getRopeSprite();
    EXPECT_NEAR(rope->getPosition().distance(a), 0, 0.5f);
    // The vertical scale itself equals the distance between the anchors in points, so the rope's
    // picture has to be one point high. A taller picture would need the scale divided by its
    // height.
    EXPECT_NEAR(rope->getScaleY(), a.distance(b), 0.5f);
    EXPECT_LT(b.y, a.y) << "the pinata hangs below the rope's end";
}

// The band runs from 5% to 95% of the height with both limits included: 0.05 and 0.95 are taken,
// 0.04 and 0.96 are not.
TEST_F(FreeGiftSceneTest, TouchesAreTakenOnlyAwayFromTheScreensEdges) {
    FreeGiftScene* gift = openGift();
    struct Case {
        float y;
        bool taken;
    };
    for (const Case c : {Case{0.04f, false}, {0.05f, true}, {0.5f, true}, {0.95f, true}, {0.96f, false}}) {
        engine::Touch* t = touch(1, c.y);
        EXPECT_EQ(gift->onTouchBegan(t, nullptr), c.taken) << c.y;
        // A taken touch is ended, so the next case does not begin in the middle of a drag.
        if (c.taken) gift->onTouchEnded(t, nullptr);
    }
}

// Two pulls on either side of the throwing threshold go through the whole cycle of drag, preview
// and release. The weak one must leave the same ball in the basket. The strong one must turn that
// ball into a flying body and put a new one in its place.
TEST_F(FreeGiftSceneTest, DotsShowFromAStrongEnoughPullAndAReleaseThrows) {
    FreeGiftScene* gift = openGift();
    const float weak = pullFor(gift, 0.3f);
    const float strong = pullFor(gift, 0.6f);
    gift->getBasket()->scale_grid(0);

    drag(gift, weak);
    EXPECT_TRUE(gift->isAiming());
    for (engine::Sprite* dot : gift->getTrajectoryDots()) EXPECT_FALSE(dot->isVisible());
    // Kept before the release, because getRestingBall returns the new ball once a throw has
    // happened.
    Ball* resting = gift->getRestingBall();
    release(gift);
    EXPECT_EQ(gift->getRestingBall(), resting) << "a weak pull throws nothing";
    EXPECT_EQ(gift->getBalls().size(), 1u);
    EXPECT_FALSE(gift->isAiming());

    drag(gift, strong);
    const engine::Vec2 first = gift->getTrajectoryDots()[0]->getPosition();
    for (engine::Sprite* dot : gift->getTrajectoryDots()) {
        EXPECT_TRUE(dot->isVisible());
        EXPECT_EQ(dot->getOpacity(), 255);
    }
    EXPECT_GT(gift->getTrajectoryDots()[9]->getPosition().y, first.y) << "the preview rises";
    EXPECT_EQ(gift->getPinata()->body->IsEnabled(), true) << "the preview leaves the world as it was";
    // The speed is checked twice: here as the aim promises it, and after the release as the thrown
    // body has it. Both must be 0.13 of the design width, or the dots would show a path the ball
    // does not take.
    EXPECT_NEAR(gift->getThrowVelocity().length(), 0.13f * gift->designWidth(), 0.01f);
    release(gift);

    ASSERT_EQ(gift->getBalls().size(), 2u);
    EXPECT_NE(gift->getRestingBall(), resting) << "a fresh ball waits in the basket";
    EXPECT_EQ(resting->body->GetType(), b2_dynamicBody);
    EXPECT_TRUE(resting->inFlight);
    const b2Vec2 v = resting->body->GetLinearVelocity();
    EXPECT_NEAR(std::hypot(v.x, v.y), 0.13f * gift->designWidth(), 0.5f);
    EXPECT_GT(v.y, 0) << "pulled down, thrown up";
    const b2Filter filter = resting->body->GetFixtureList()->GetFilterData();
    EXPECT_EQ(filter.categoryBits, 0x0001);
    // Box2D lets two fixtures touch only if each one's mask holds the other's category. 0x0024 is
    // 0x0020, the pinata's category, plus 0x0004 for the walls. Another ball has category 0x0001,
    // and 0x0024 & 0x0001 is 0, so balls pass through each other.
    EXPECT_EQ(filter.maskBits, 0x0024) << "walls and the pinata, never another ball";
    for (engine::Sprite* dot : gift->getTrajectoryDots()) EXPECT_FALSE(dot->isVisible());
}

TEST_F(FreeGiftSceneTest, BallsThatMissThePinataCountTowardTheMissMission) {
    FreeGiftScene* gift = openGift();
    auto missions = BallMissions::getInstance();
    // The lambda captures gift by reference, so after gift is assigned a new scene further down,
    // the same lambda throws in that scene.
    auto loseOne = [&](bool touchedPinata) {
        drag(gift, pullFor(gift, 0.8f));
        // Set by hand after the drag, so each lost ball leaves with the same power whatever the
        // drag gave.
        gift->getBasket()->pullPower = 0.8f;
        Ball* thrown = gift->getRestingBall();
        release(gift);
        thrown->pinataHit = touchedPinata;
        // The ball is moved below the bottom of the scene instead of being flown there. The flight
        // could touch the pinata and change pinataHit.
        thrown->body->SetTransform(b2Vec2(thrown->body->GetPosition().x, -5), 0);
        frames(2);
        // The ball may already be freed here. Only its address is compared with the list, and it
        // must not be dereferenced.
        EXPECT_EQ(std::count(gift->getBalls().begin(), gift->getBalls().end(), thrown), 0) << "a lost ball is removed";
    };
    loseOne(false);
    loseOne(false);
    EXPECT_EQ(missions->getPinateMissCount(), 2);
    loseOne(true);
    EXPECT_EQ(missions->getPinateMissCount(), 2) << "a ball that touched the pinata is no miss";
    // The hit also clears the two misses counted so far, so the row below starts from zero.
    hit(gift);
    EXPECT_EQ(missions->getPinateMissCount(), 0) << "a hit starts the count afresh";

    // Three misses in a row credit the mission, and so does every later miss of the row.
    const auto mercy = [] { return BallMissions::get_mission_target_completion(28); };
    loseOne(false);
    loseOne(false);
    EXPECT_EQ(mercy(), 0);
    loseOne(false);
    // The third miss in a row adds 3 to the mission at once, and the fourth adds another 3, which
    // gives 6.
    EXPECT_EQ(mercy(), 3);
    loseOne(false);
    EXPECT_EQ(mercy(), 6);
    // A new free-gift scene starts the row afresh.
    gift = openGift();
    loseOne(false);
    loseOne(false);
    // Had the count of 4 carried over from the old scene, these two misses would have raised the
    // mission to 12.
    EXPECT_EQ(mercy(), 6);
}

// The swinging pinata is drawn from one picture of itself and its cracks, made again after each
// hit: hits in a moment show their cracks a few frames later, the pinata pictured all along.
TEST_F(FreeGiftTest, ThePinataIsDrawnFromAPictureOfItselfMadeAgainAfterEachHit) {
    FreeGiftScene* gift = openGift();
    ASSERT_NE(gift, nullptr);
    // The offscreen renderer gives the test frames it can read back. It is set before any frame is
    // run, so the pinata is pictured on it from the start.
    renderer = engine::SDLRenderer::createOffscreen({kWidth, kHeight});
    engine::Director::getInstance().setRenderer(renderer.get());
    Pinata* pinata = gift->getPinata();
    // The mean brightness of the pinata's middle, on the last frame.
    auto middle = [&] {
        const engine::Image frame = renderer->readPixels();
        const engine::Vec2 at = pinata->convertToWorldSpace({pinata->getContentSize().width / 2, pinata->getContentSize().height / 2});
        // World coordinates grow upwards while image rows grow downwards, so y is flipped for
        // reading pixels.
        const int cx = static_cast<int>(at.x), cy = static_cast<int>(kHeight - at.y);
        double sum = 0;
        for (int y = cy - 30; y <= cy + 30; ++y)
            for (int x = cx - 30; x <= cx + 30; ++x) {
                const engine::Color4B p = frame.getPixel(x, y);
                sum += p.r + p.g + p.b;
            }
        // The loops cover 61 by 61 pixels with three channels each, so the result is a mean
        // between 0 and 255.
        return sum / (61 * 61 * 3);
    };
    frames(30);
    EXPECT_TRUE(pinata->isPictured());
    const double whole = middle();
    // Ten hits give strong cracks and still leave the pinata whole, since it bursts on the
    // twelfth.
    hits(gift, 10);
    for (int frame = 0; frame < 4; ++frame) {
        EXPECT_TRUE(pinata->isPictured()) << "frame " << frame << " after the hits";
        frames(1);
    }
    const double cracked = middle();
    // The margin of 10 brightness levels keeps small differences from the swing from passing as
    // cracks.
    EXPECT_LT(cracked, whole - 10) << "the cracks show";
}

// A hit swaps in a picture of its cracks made in the frames before it: the same picture the hit
// would have made on its own frame.
TEST_F(FreeGiftTest, AHitSwapsInAPictureOfItsCracksMadeAhead) {
    FreeGiftScene* gift = openGift();
    ASSERT_NE(gift, nullptr);
    renderer = engine::SDLRenderer::createOffscreen({kWidth, kHeight});
    engine::Director::getInstance().setRenderer(renderer.get());
    Pinata* pinata = gift->getPinata();
    frames(30);
    ASSERT_TRUE(pinata->isPictured());
    for (int hits = 1; hits <= 4; ++hits) {
        // These frames give the pinata time to make the picture for the next hit. The check after
        // the hit runs before another frame, so a picture missing then was not made ahead.
        frames(4);
        hit(gift);
        EXPECT_TRUE(pinata->isPictured()) << "nothing left to picture on the frame of hit " << hits;
    }

    // Held still and alone, every picture is turned to one angle; the pixels of its box compared.
    pinata->body->SetType(b2_staticBody);
    // Hidden neighbours leave only the pinata to differ between the compared frames.
    for (engine::Node* other : pinata->getParent()->getChildren())
        if (other != pinata) other->setVisible(false);
    frames(240);
    // Measured once and used for every later comparison, which works only because the body no
    // longer moves.
    const engine::Vec2 at = pinata->convertToWorldSpace({pinata->getContentSize().width / 2, pinata->getContentSize().height / 2});
    // Half the scaled diagonal, so the box holds the pinata at whatever angle it stopped. The
    // loops in box cut it off at the screen's edges.
    const int half = static_cast<int>(std::hypot(pinata->getContentSize().width, pinata->getContentSize().height) *
                                      pinata->getScale() / 2);
    auto box = [&] {
        const engine::Image frame = renderer->readPixels();
        std::vector<uint32_t> out;
        for (int y = std::max(0, static_cast<int>(kHeight - at.y) - half); y < std::min<int>(kHeight, kHeight - at.y + half); ++y)
            for (int x = std::max(0, static_cast<int>(at.x) - half); x < std::min<int>(kWidth, at.x + half); ++x) {
                const engine::Color4B p = frame.getPixel(x, y);
                // All four channels go into one number, so comparing the vectors compares colour
                // and alpha together.
                out.push_back(uint32_t(p.r) << 24 | uint32_t(p.g) << 16 | uint32_t(p.b) << 8 | p.a);
            }
        return out;
    };
    // Each stage is drawn twice, first from the picture made ahead and then from one made on its
    // own frame, and the two must match pixel for pixel. hit_pinata is called on the pinata
    // directly, so the scene's own count stays at 4 and no burst comes.
    for (int hits = 5; hits <= 11; ++hits) {
        SCOPED_TRACE(hits);
        frames(4);
        pinata->hit_pinata(hits);
        EXPECT_TRUE(pinata->isPictured());
        frames(1);
        const std::vector<uint32_t> swappedIn = box();
        // Going to 0 and back breaks the order of hits, so the picture made ahead no longer fits
        // and isPictured turns false until the next frame makes a new one.
        pinata->hit_pinata(0);
        pinata->hit_pinata(hits);  // not the next hit: pictured again on the frame
        EXPECT_FALSE(pinata->isPictured());
        frames(1);
        EXPECT_TRUE(box() == swappedIn);
    }
}

// On a software frame the swinging pinata is turned by the processor straight onto the frame; a
// GPU window's frame takes SDL's blend of its turned picture. A gift thrown at through the event
// dispatcher shows the very same pixels either way, frame after frame: swinging, hit, cracked,
// with the coins and effects of its hits over it.
TEST_F(FreeGiftTest, ThePinataTurnedOntoTheFrameShowsWhatSDLsBlendShows) {
    std::unique_ptr<engine::SDLRenderer> throughSDL = engine::SDLRenderer::createOffscreen({kWidth, kHeight});
    ASSERT_TRUE(throughSDL);
    // This renderer takes the route through SDL's blend. The other one keeps its default and
    // paints the pinata straight onto the frame.
    throughSDL->setPaintingOnFrame(false);
    renderer = engine::SDLRenderer::createOffscreen({kWidth, kHeight});

    struct Played {
        std::vector<engine::Image> frames;
        int hits = 0;
    };
    // Plays the same four throws on the given renderer. The seed, gift index and coin total are
    // reset first because they all reach the screen, and a difference in any of them would show up
    // as a difference between the renderers.
    auto play = [&](engine::SDLRenderer& r) {
        Played out;
        engine::random::seed(7);
        setGiftIndex(0);
        Game::addCoins(-Game::getCoins());  // the counter shows the same
        engine::Director::getInstance().setRenderer(&r);
        FreeGiftScene* gift = openGift(PINATA_STAR);
        // GoogleTest's ASSERT macros cannot be used in a function that returns a value. An empty
        // result has 0 hits, so the check for at least 2 hits fails instead.
        if (!gift) return out;
        auto& events = engine::Director::getInstance().getEventDispatcher();
        for (int shot = 0; shot < 4; ++shot) {
            frames(30);
            out.frames.push_back(r.readPixels());
            // A pull straight down from the middle of the screen, and the release.
            events.handleTouchBegan(3, {kWidth / 2, 0.5f * kHeight});
            // Five steps of 0.04 bring the touch from 0.5 down to 0.3 of the height, the very
            // point where it ends.
            for (int step = 1; step <= 5; ++step) {
                frames(1);
                events.handleTouchMoved(3, {kWidth / 2, (0.5f - 0.04f * step) * kHeight});
            }
            events.handleTouchEnded(3, {kWidth / 2, 0.3f * kHeight});
            // One picture every 6 frames gives 15 after each release. With the one before the pull
            // that is 16 a shot, or 64 for the four shots.
            for (int frame = 0; frame < 90; frame += 6) {
                frames(6);
                out.frames.push_back(r.readPixels());
            }
        }
        out.hits = gift->getHitCount();
        return out;
    };
    const Played onto = play(*renderer);
    const Played copied = play(*throughSDL);
    EXPECT_GE(onto.hits, 2) << "the throws hit the pinata";
    EXPECT_EQ(onto.hits, copied.hits);
    // Fatal, because the loop below indexes both lists by the length of the first.
    ASSERT_EQ(onto.frames.size(), copied.frames.size());
    for (size_t i = 0; i < onto.frames.size(); ++i)
        EXPECT_TRUE(onto.frames[i].getData() == copied.frames[i].getData()) << "frame " << i;
    // throughSDL is a local and is destroyed when the test ends, so the director must not keep
    // pointing to it.
    engine::Director::getInstance().setRenderer(nullptr);
}

// The crack pictures of every stage are in before the hits that show them, and stay in while
// the gift runs, through the let-go of unused pictures as its scene settles.
TEST_F(FreeGiftTest, TheCracksOfEachStageShowWithoutADecodeOnTheirHit) {
    FreeGiftScene* gift = openGift();
    ASSERT_NE(gift, nullptr);
    engine::TextureCache& cache = engine::TextureCache::getInstance();
    frames(30);
    // Decoding still running in the loader would raise the counter during the hits and be blamed
    // on them, so it is waited for first.
    cache.waitForLoader();
    frames(2);
    // Drops every texture that nothing holds. A crack picture the gift did not keep would go here
    // and need a new decode on its hit, which the counter shows.
    cache.removeUnusedTextures();
    Pinata* pinata = gift->getPinata();
    // Nine hits reach all three stages: the first up to hit 5, the second from hit 6 and the third
    // at hit 9.
    for (int hits = 1; hits <= 9; ++hits) {
        SCOPED_TRACE(hits);
        const uint64_t decoded = engine::filesDecoded();
        hit(gift);
        frames(1);
        EXPECT_EQ(engine::filesDecoded(), decoded) << "the stage's picture was let go";
        const std::string stage = "crack_" + std::to_string(Pinata::get_crack_stage(hits));
        EXPECT_NE(pinata->getCrackSprite()->getTexture()->getPath().find(stage), std::string::npos);
    }
}

}  // namespace
