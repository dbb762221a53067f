// The pinata: its shape by gift order, its body from the shape file, its cracks, and the bones the
// burst's coins start from.
#include <set>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Ref.h"
#include "free_gift/FreeGiftFixture.h"
#include "rewards/Pinata.h"

namespace {

// Tests the pinata without a free-gift scene around it, in a physics world of the fixture's own.
class PinataTest : public FreeGiftTest {
protected:
    // Makes a pinata 510 points wide at (300, 700) and prepares it once it is in the scene. The
    // world is made on the first call and shared by later ones, so a test may make several
    // pinatas.
    Pinata* make(PINATA_TYPE type) {
        if (!world) world = std::make_unique<b2World>(b2Vec2(0, -10));  // outlives every pinata of the test
        Pinata* p = Pinata::create(world.get(), {510, 510}, type);
        p->setPosition(300, 700);
        scene->addChild(p);
        p->prepare();
        return p;
    }
    void TearDown() override {
        // The pinatas go before their bodies' world does.
        scene->removeAllChildren();
        // Leaving the scene drops only the scene's reference. Draining the pool lets go of what it
        // still holds, so no pinata outlives the world reset on the next line.
        engine::AutoreleasePool::instance().drain();
        world.reset();
        FreeGiftTest::TearDown();
    }
    std::unique_ptr<b2World> world;
};

TEST_F(PinataTest, FirstTenGiftsFollowTheGiftOrderThenTheShapeIsDrawn) {
    const PINATA_TYPE order[] = {PINATA_STAR, PINATA_HORSE, PINATA_DUCK,   PINATA_HEART, PINATA_BEAR,
                                 PINATA_ROMB, PINATA_SHARK, PINATA_CIRCLE, PINATA_BUNNY, PINATA_DINOSAUR};
    for (int i = 0; i < 10; ++i) {
        setGiftIndex(i);
        EXPECT_EQ(Pinata::get_type(false), order[i]) << "gift index " << i;
    }
    // None of these indices lies in the order of ten, so the shape is drawn at random. If the draw
    // is even, the chance that 200 draws miss one of the ten shapes is below one in a hundred
    // million.
    for (int index : {10, 11, 250, -1}) {
        setGiftIndex(index);
        std::set<int> seen;
        for (int k = 0; k < 200; ++k) seen.insert(Pinata::get_type(false));
        EXPECT_EQ(seen.size(), 10u) << "every shape can come at gift index " << index;
    }
    // At index 0 the gift order would give the star every time, so ten different shapes show that
    // the offer ignores the order.
    setGiftIndex(0);
    std::set<int> offered;
    for (int k = 0; k < 200; ++k) offered.insert(Pinata::get_type(true));
    EXPECT_EQ(offered.size(), 10u) << "the one-more offer draws among all ten";
}

TEST_F(PinataTest, EveryShapeHasItsPictureBodyAndCoinBones) {
    // Shape numbers start at 1, so kShapeCount itself is the last valid one.
    for (int t = 1; t <= Pinata::kShapeCount; ++t) {
        const auto type = static_cast<PINATA_TYPE>(t);
        Pinata* p = make(type);
        SCOPED_TRACE(Pinata::get_pinata_body_name(type));
        EXPECT_NEAR(p->getBoundingBox().size.width, 510, 1);
        ASSERT_NE(p->body, nullptr);
        EXPECT_EQ(p->body->GetType(), b2_dynamicBody);
        EXPECT_FLOAT_EQ(p->body->GetLinearDamping(), 0.5f);
        EXPECT_FLOAT_EQ(p->body->GetAngularDamping(), 1.0f);
        int fixtures = 0;
        for (b2Fixture* f = p->body->GetFixtureList(); f; f = f->GetNext(), ++fixtures) {
            EXPECT_FLOAT_EQ(f->GetFriction(), 1.3f);
            // Above 1, so a ball bounces off faster than it came. Box2D uses the larger
            // restitution of the two fixtures, so the ball's own value cannot lower this.
            EXPECT_FLOAT_EQ(f->GetRestitution(), 1.1f);
            EXPECT_FALSE(f->IsSensor());
            EXPECT_EQ(f->GetFilterData().categoryBits, 0x0020);
            // 0x0005 is 0x0001, a thrown ball's category, plus 0x0004, the walls'. The ball's own
            // mask has to hold 0x0020 in turn, or they would not collide.
            EXPECT_EQ(f->GetFilterData().maskBits, 0x0005);
        }
        EXPECT_GT(fixtures, 0) << "the shape file has the body";

        // Coins start from points on the pinata, and follow it when it moves.
        const std::vector<engine::Vec2> stars = p->get_all_stars_positions();
        ASSERT_FALSE(stars.empty());
        const engine::Rect box = p->getBoundingBox();
        for (const engine::Vec2& s : stars) EXPECT_TRUE(box.containsPoint(s)) << s.x << "," << s.y;
        p->setPosition(200, 600);
        // make puts the pinata at x 300 and it now stands at 200, so each start point must have
        // moved 100 to the left. This fails if the positions are kept from before the move.
        EXPECT_NEAR(p->get_all_stars_positions()[0].x, stars[0].x - 100, 0.5f);
        // The skeleton that supplies the points stays hidden. It is there for its bones and is not
        // meant to be seen.
        EXPECT_FALSE(p->getStarsPositions()->isVisible());
        p->removeFromParent();
    }
}

// 42 is no shape number. Picture and body fall back to the bear, but the crack path gets no shape
// folder, so there is no crack picture to load.
TEST_F(PinataTest, AnUnknownShapeIsABearWithoutCracks) {
    const auto unknown = static_cast<PINATA_TYPE>(42);
    EXPECT_EQ(Pinata::get_pinata_texture_path(unknown), "free_gift/pinata_bear.png");
    EXPECT_EQ(Pinata::get_pinata_body_name(unknown), "pinata_bear");
    EXPECT_EQ(Pinata::get_crack_texture_path(unknown, 1), "/crack_1.png");
    Pinata* p = make(unknown);
    EXPECT_NE(p->body->GetFixtureList(), nullptr) << "the bear's body";
    EXPECT_EQ(p->get_stars_pos_animation_name(), "");
    p->hit_pinata(3);  // a missing crack picture changes nothing dangerous
}

TEST_F(PinataTest, CracksShowFromTheThirdHitAndChangeAtSixAndNine) {
    struct Case {
        int hit;
        uint8_t opacity;
        int stage;
    };
    // The opacities fit 255 * 0.04 * (hit + 3) cut to a whole number: hit 3 gives 61.2, hit 6
    // gives 91.8 and hit 11 gives 142.8. For hits 1 and 2 the first stage is already set but fully
    // transparent.
    const Case cases[] = {{1, 0, 1},   {2, 0, 1},   {3, 61, 1},  {4, 71, 1},   {5, 81, 1},   {6, 91, 2},
                          {7, 102, 2}, {8, 112, 2}, {9, 122, 3}, {10, 132, 3}, {11, 142, 3}};
    Pinata* p = make(PINATA_DUCK);
    for (const Case& c : cases) {
        p->hit_pinata(c.hit);
        EXPECT_EQ(p->getCrackSprite()->getOpacity(), c.opacity) << "hit " << c.hit;
        // The textures are compared by address, which works because the cache returns the same
        // object for the same path.
        EXPECT_EQ(p->getCrackSprite()->getTexture(), engine::TextureCache::getInstance().addImage(
                                                         "free_gift/cracks/duck/crack_" + std::to_string(c.stage) + ".png"))
            << "hit " << c.hit;
        // The crack picture must be scaled to the pinata's width at every stage, or the cracks
        // would not line up with its shape.
        EXPECT_NEAR(p->getCrackSprite()->getBoundingBox().size.width, p->getContentSize().width, 0.5f);
    }
}

}  // namespace
