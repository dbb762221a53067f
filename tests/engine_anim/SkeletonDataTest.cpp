// Reading descriptors: scale, defaults, malformed parts, missing files and the cache.
#include "AnimFixture.h"

using engine::SkeletonData;
using engine::SkeletonDataCache;

namespace {

// A time in seconds, and the value the track must give there.
struct SampleCase {
    float t;
    float expected;
};

}  // namespace

// Keyframes holds N floats per key; the single channel here keeps the sums readable. The keys are
// assigned directly and already stand in time order, so no sorting is involved.
TEST(KeyframesTest, InterpolatesLinearlyAndHoldsOutsideTheKeys) {
    engine::Keyframes<1> k;
    // Two keys at 0.5 make a step there.
    k.keys = {{0.2f, {10}}, {0.5f, {40}}, {0.5f, {100}}, {1.0f, {0}}};
    // 0.35 is halfway from 0.2 to 0.5, so 10 and 40 give 25; 0.75 is halfway from 0.5 to 1.0, so
    // 100 and 0 give 50. At exactly 0.5 the later of the two keys wins, which gives 100 and not
    // 40.
    for (const SampleCase& c : {SampleCase{0.0f, 10}, {0.2f, 10}, {0.35f, 25}, {0.5f, 100}, {0.75f, 50},
                                {1.0f, 0}, {3.0f, 0}}) {
        EXPECT_FLOAT_EQ(k.sample(c.t)[0], c.expected) << "t = " << c.t;
    }
}

TEST_F(AnimTest, DescriptorScaleMultipliesCoordinatesAndSizesOnly) {
    auto data = SkeletonData::loadFile("spine/effect/effect.anim.json", 2.0f);
    ASSERT_FALSE(data->isEmpty());
    // The same descriptor measures 120 x 80 at scale 1.
    EXPECT_EQ(data->size(), engine::Size(240, 160));
    EXPECT_FLOAT_EQ(data->scale(), 2.0f);
    ASSERT_EQ(data->bones().size(), 2u);
    EXPECT_EQ(data->bones()[0].position, engine::Vec2(20, 40));
    EXPECT_EQ(data->bones()[0].image, "pics/star.png");
    EXPECT_EQ(data->bones()[1].image, "");
    ASSERT_NE(data->findSkin("ball"), nullptr);
    EXPECT_EQ(*data->findSkin("ball"), "pics/ball.png");

    const engine::AnimationData* anim = data->findAnimation("throw");
    ASSERT_NE(anim, nullptr);
    EXPECT_FLOAT_EQ(anim->duration, 0.5f);
    engine::SkeletonPose pose;
    // The pose is sized to the skeleton's bones before the animation is applied, since bones()[0]
    // is read below.
    pose.reset(data->bones().size());
    pose.apply(*anim, 0.5f);
    // At scale 1 "throw" lifts the root by 12 and moves star_1 by (4, 8) at its end, so scale 2
    // gives 24 and (8, 16).
    EXPECT_EQ(pose.root().offset, engine::Vec2(0, 24));       // scaled
    EXPECT_EQ(pose.root().scale, engine::Vec2(1.5f, 1.5f));   // not scaled
    EXPECT_FLOAT_EQ(pose.root().opacity, 0);                  // not scaled
    EXPECT_EQ(pose.bones()[0].offset, engine::Vec2(8, 16));   // scaled
}

TEST_F(AnimTest, MalformedPartsAreSkippedWithOneWarning) {
    // Several kinds of damage share one descriptor: a size that is text, a skin that is a number,
    // a bone without a name, a repeated bone name, offset keys of the wrong type or length, and a
    // track for an unknown bone. One warning has to cover them all.
    writeResource("spine/odd/odd.anim.json", R"({
      "size": "big",
      "skins": { "default": 7, "ok": "ok.png" },
      "bones": [ { "x": 1 }, { "name": "a", "x": 1, "y": 2 }, { "name": "a" } ],
      "animations": {
        "late":  { "tracks": { "root": { "offset": [[0.8, 1, 1], "x", [0.2, 0, 0], [0.4, 5]] } } },
        "ghost": { "duration": 1, "tracks": { "nobody": { "offset": [[0, 1, 1]] }, "a": { "opacity": [[0, 9]] } } }
      }
    })");
    testing::internal::CaptureStderr();
    auto data = SkeletonData::loadFile("spine/odd/odd.anim.json");
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(count(log, "[warning]"), 1) << log;

    EXPECT_FALSE(data->isEmpty());
    EXPECT_EQ(data->size(), engine::Size(0, 0));
    EXPECT_EQ(data->skins().size(), 1u);
    // The nameless bone and the second "a" are dropped. The first "a" keeps its own position, so a
    // duplicate does not overwrite it.
    ASSERT_EQ(data->bones().size(), 1u);
    EXPECT_EQ(data->bones()[0].position, engine::Vec2(1, 2));

    // Without a duration an animation lasts until its last key; keys are taken in time order.
    const engine::AnimationData* late = data->findAnimation("late");
    ASSERT_NE(late, nullptr);
    // 0.8 comes from the key written first in the file, so the length is taken from the latest
    // time and not from the last entry.
    EXPECT_FLOAT_EQ(late->duration, 0.8f);
    ASSERT_EQ(late->parts.size(), 1u);
    const auto& keys = late->parts[0].second.offset.keys;
    // Of the four entries, "x" is no key and [0.4, 5] lacks its y value, which leaves the keys at
    // 0.8 and 0.2.
    ASSERT_EQ(keys.size(), 2u);
    EXPECT_FLOAT_EQ(keys[0].time, 0.2f);
    EXPECT_FLOAT_EQ(keys[1].time, 0.8f);

    const engine::AnimationData* ghost = data->findAnimation("ghost");
    ASSERT_NE(ghost, nullptr);
    ASSERT_EQ(ghost->parts.size(), 1u);
    EXPECT_EQ(ghost->parts[0].first, 0);  // bone "a"; the unknown bone's track is gone
}

TEST_F(AnimTest, UnusableDescriptorsGiveAnEmptySkeletonWithOneWarningAndAMiss) {
    writeResource("spine/bad/not_json.anim.json", "{ \"size\": [1, 2 ");
    writeResource("spine/bad/array.anim.json", "[1, 2, 3]");
    writeResource("spine/bad/empty.anim.json", "");
    for (const char* path : {"spine/bad/not_json.anim.json", "spine/bad/array.anim.json", "spine/bad/empty.anim.json",
                             "spine/bad/missing.anim.json"}) {
        // The misses live in one shared instance, so each path starts from an empty record.
        engine::AssetMisses::instance().clear();
        testing::internal::CaptureStderr();
        auto data = SkeletonData::loadFile(path);
        const std::string log = testing::internal::GetCapturedStderr();
        // Even a failed load returns an object, so a caller can ask for its size or bones without
        // a null check.
        ASSERT_NE(data, nullptr) << path;
        EXPECT_TRUE(data->isEmpty()) << path;
        EXPECT_EQ(data->size(), engine::Size(0, 0));
        EXPECT_TRUE(data->bones().empty() && data->skins().empty() && data->animations().empty());
        EXPECT_EQ(count(log, "[warning]"), 1) << path << ": " << log;
        EXPECT_EQ(engine::AssetMisses::instance().snapshot()[std::string("skeleton: ") + path], 1) << path;
    }
}

TEST_F(AnimTest, CacheLoadsEachDescriptorOncePerScale) {
    auto& cache = SkeletonDataCache::getInstance();
    // find() only looks and never loads, so it gives null until the first get(). This check needs
    // a cache that is empty when the test starts.
    EXPECT_EQ(cache.find("spine/effect/effect.anim.json"), nullptr);
    auto a = cache.get("spine/effect/effect.anim.json");
    // Pointers are compared, so this asks for the very same object and not just for equal
    // contents.
    EXPECT_EQ(cache.get("spine/effect/effect.anim.json"), a);
    EXPECT_EQ(cache.find("spine/effect/effect.anim.json"), a);
    auto half = cache.get("spine/effect/effect.anim.json", 0.5f);
    // The scale is part of the key: 0.5 gives a second object and leaves the first one as it was.
    EXPECT_NE(half, a);
    EXPECT_EQ(half->size(), engine::Size(60, 40));

    // A missing descriptor is cached too, so the asset pack's hole is reported once.
    testing::internal::CaptureStderr();
    // One capture spans both calls, so a second attempt to load would show up as a second warning.
    auto m1 = cache.get("spine/none/none.anim.json");
    auto m2 = cache.get("spine/none/none.anim.json");
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(m1, m2);
    EXPECT_TRUE(m1->isEmpty());
    EXPECT_EQ(count(log, "[warning]"), 1) << log;
    EXPECT_EQ(SkeletonData::descriptorPath("spine/basket_effect/", "hup_effects"),
              "spine/basket_effect/hup_effects.anim.json");
}
