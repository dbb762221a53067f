// Where a posed skeleton is: its bounding box and its bones, through the node's transforms.
#include <cmath>

#include "AnimFixture.h"

using engine::Rect;
using engine::SkeletonAnimation;
using engine::Vec2;

namespace {

void expectRect(const Rect& r, const Rect& expected, const std::string& what) {
    EXPECT_NEAR(r.getMinX(), expected.getMinX(), 1e-3) << what;
    EXPECT_NEAR(r.getMinY(), expected.getMinY(), 1e-3) << what;
    EXPECT_NEAR(r.size.width, expected.size.width, 1e-3) << what;
    EXPECT_NEAR(r.size.height, expected.size.height, 1e-3) << what;
}

void expectPoint(const std::optional<Vec2>& p, Vec2 expected, const std::string& what) {
    ASSERT_TRUE(p) << what;
    EXPECT_NEAR(p->x, expected.x, 1e-3) << what;
    EXPECT_NEAR(p->y, expected.y, 1e-3) << what;
}

}  // namespace

TEST_F(AnimTest, UpdateByZeroPosesAtOnce) {
    // Callers size a fresh skeleton by its box right after update(0), outside any scene.
    engine::RefPtr<SkeletonAnimation> node(SkeletonAnimation::createWithFile("spine/effect/effect.anim.json"));
    expectRect(node->getBoundingBox(), {-60, -40, 120, 80}, "rest");
    node->setAnimation(0, "pop", false);
    expectRect(node->getBoundingBox(), {-60, -40, 120, 80}, "set, not yet updated");
    node->update(0);
    expectRect(node->getBoundingBox(), {-120, -80, 240, 160}, "after update(0)");
    node->clearTracks();
    node->update(0);
    expectRect(node->getBoundingBox(), {-60, -40, 120, 80}, "cleared");
}

TEST_F(AnimTest, BoundingBoxFollowsThePoseAndTheNodeTransform) {
    struct Case {
        const char* animation;
        float seconds;
        float scaleX, scaleY, rotation;
        Rect expected;  // node at (200, 300)
    };
    // "throw" at 0.25 s: root up 6 and scaled 1.25, so the box is (-75, -44) to (75, 56) around the node.
    // "idle" at 0.5 s: the 120 x 80 box turned 45 degrees is 100√2 wide and high.
    const float d = 100 * std::sqrt(2.0f);
    for (const Case& c : {Case{"throw", 0.25f, 1, 1, 0, {125, 256, 150, 100}},
                          Case{"throw", 0.25f, -0.5f, 0.5f, 0, {162.5f, 278, 75, 50}},
                          Case{"throw", 0.25f, 1, 1, 90, {156, 225, 100, 150}},
                          Case{"idle", 0.5f, 1, 1, 0, {200 - d / 2, 300 - d / 2, d, d}},
                          Case{"idle", 0.5f, -1, 1, 45, {140, 260, 120, 80}}}) {
        SkeletonAnimation* node = addEffect({200, 300});
        node->setScale(c.scaleX, c.scaleY);
        node->setRotation(c.rotation);
        node->setAnimation(0, c.animation, false);
        node->update(c.seconds);
        expectRect(node->getBoundingBox(), c.expected,
                   std::string(c.animation) + " scale " + std::to_string(c.scaleX) + " rotation " +
                       std::to_string(c.rotation));
        node->removeFromParent();
    }
}

TEST_F(AnimTest, BoneWorldPositionsUnderAScaledTurnedParent) {
    auto* parent = engine::Node::create();
    parent->setPosition(100, 200);
    parent->setScale(2);
    parent->setRotation(90);  // clockwise: (x, y) becomes (y, -x)
    scene->addChild(parent);
    auto* node = SkeletonAnimation::createWithFile("spine/effect/effect.anim.json");
    node->setPosition(10, 0);
    node->setScaleX(-1);
    parent->addChild(node);

    node->setAnimation(0, "throw", false);
    frames(15);  // 0.25 s: root up 6, scaled 1.25; star_1 moved by (2, 4)
    // star_1: (10 + 2, 20 + 4) × 1.25 + (0, 6) = (15, 36); mirrored and moved: (-5, 36);
    // parent: × 2 = (-10, 72), turned = (72, 10), moved = (172, 210).
    expectPoint(node->getBonePosition("star_1"), {15, 36}, "star_1 in the skeleton");
    expectPoint(node->getBoneWorldPosition("star_1"), {172, 210}, "star_1 in the world");
    // star_2: (-10, 20) × 1.25 + (0, 6) = (-12.5, 31); (22.5, 31); (45, 62); (62, -45); (162, 155).
    expectPoint(node->getBoneWorldPosition("star_2"), {162, 155}, "star_2 in the world");
    EXPECT_FALSE(node->getBoneWorldPosition("70"));
    EXPECT_TRUE(node->hasBone("star_2"));

    // The root's turn carries the bones: "idle" held at its end is a quarter turn clockwise.
    node->clearTracks();
    node->setAnimation(0, "idle", false);
    node->update(1.5f);
    expectPoint(node->getBonePosition("star_1"), {20, -10}, "star_1 turned");
    expectPoint(node->getBonePosition("star_2"), {20, 10}, "star_2 turned");
}

TEST_F(AnimTest, HigherTracksOverrideOnlyTheChannelsTheyKey) {
    SkeletonAnimation* node = addEffect();
    node->setAnimation(0, "throw", false);
    node->setAnimation(1, "idle", true);
    node->setAnimation(2, "pop", true);
    node->update(0.25f);
    const engine::PartPose& root = node->getPose().root();
    EXPECT_EQ(root.scale, Vec2(2, 2));               // "pop" over "throw"
    EXPECT_NEAR(root.offset.y, 6, 1e-4);             // "throw" alone keys the offset
    EXPECT_NEAR(root.rotation, 22.5, 1e-4);          // "idle" alone keys the rotation
    EXPECT_NEAR(root.opacity, 127.5, 1e-3);
}
