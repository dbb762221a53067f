// Skeleton descriptors: well formed, naming only listed pictures, holding every
// animation and skin the game plays, and marking coin starts inside each pinata.
#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <map>
#include <set>

#include "assets/AssetTree.h"

using namespace assettest;

namespace {

rapidjson::Document load(const std::string& path) {
    rapidjson::Document doc;
    std::string text = readFile(assetRoot() + "/" + path);
    // Parse copies the strings it keeps, so the document stays valid after text is gone. A syntax
    // error is stored in the document, and callers must test HasParseError before they index it.
    doc.Parse(text.c_str());
    return doc;
}

// Number of values a key holds after its time. An unknown channel gives 0, which the caller treats
// as a failure.
size_t valuesOf(const std::string& channel) {
    static const std::map<std::string, size_t> counts = {
        {"offset", 2}, {"scale", 2}, {"rotation", 1}, {"opacity", 1}, {"color", 3}};
    auto it = counts.find(channel);
    return it == counts.end() ? 0 : it->second;
}

}  // namespace

TEST(Skeletons, AreWellFormedAndNameOnlyListedPictures) {
    int count = 0;
    for (const auto& e : manifest()) {
        if (e.kind != "skeleton") continue;
        ++count;
        SCOPED_TRACE(e.path);
        rapidjson::Document doc = load(e.path);
        // Must be fatal: a document that failed to parse is not an object, and the lookups below
        // would trip RapidJSON's own assertions.
        ASSERT_FALSE(doc.HasParseError());
        ASSERT_TRUE(doc["size"].IsArray() && doc["size"].Size() == 2);
        EXPECT_GT(doc["size"][0].GetDouble(), 0);
        EXPECT_GT(doc["size"][1].GetDouble(), 0);
        for (auto& skin : doc["skins"].GetObject())
            EXPECT_TRUE(listed(skin.value.GetString())) << skin.value.GetString();
        // A track may move the root as well as a named bone, so root is a valid target even if the
        // bones array does not list it.
        std::set<std::string> targets = {"root"};
        for (auto& bone : doc["bones"].GetArray()) {
            targets.insert(bone["name"].GetString());
            // The picture is optional: a bone without one is accepted, and its name still counts
            // as a target.
            if (bone.HasMember("image")) {
                EXPECT_TRUE(listed(bone["image"].GetString())) << bone["image"].GetString();
            }
        }
        ASSERT_GT(doc["animations"].MemberCount(), 0u);
        for (auto& anim : doc["animations"].GetObject()) {
            double duration = anim.value["duration"].GetDouble();
            EXPECT_GT(duration, 0) << anim.name.GetString();
            for (auto& track : anim.value["tracks"].GetObject()) {
                EXPECT_TRUE(targets.count(track.name.GetString())) << track.name.GetString();
                for (auto& channel : track.value.GetObject()) {
                    // A key is an array of the time followed by the values: an offset key is
                    // [time, x, y], size 3, and a color key has size 4.
                    size_t n = valuesOf(channel.name.GetString());
                    ASSERT_GT(n, 0u) << channel.name.GetString();
                    // Starts below zero for each channel so that a first key at time 0 passes. The
                    // strict comparison then rejects two keys at the same time.
                    double last = -1;
                    for (auto& key : channel.value.GetArray()) {
                        ASSERT_EQ(key.Size(), n + 1) << anim.name.GetString() << " " << channel.name.GetString();
                        EXPECT_GT(key[0].GetDouble(), last) << "keys in time order";
                        // The small slack lets a key placed exactly at the end pass despite
                        // rounding.
                        EXPECT_LE(key[0].GetDouble(), duration + 1e-9);
                        last = key[0].GetDouble();
                    }
                }
            }
        }
    }
    // Pins the number of skeletons in the manifest, so the loop cannot pass by finding none.
    // Adding or removing one means changing this number.
    EXPECT_EQ(count, 13);
}

TEST(Skeletons, HoldEveryAnimationAndSkinTheGamePlays) {
    // Names are looked up as exact strings, so the spellings here, such as bounc or
    // tomator_active, have to match the descriptors letter for letter.
    const std::map<std::string, std::vector<std::string>> animations = {
        {"spine/basket_effect/hup_effects.anim.json", {"throw", "perfect", "not_perfect"}},
        {"spine/wall_bounce/wall_effects.anim.json", {"bounc"}},
        {"spine/confeti/confeti.anim.json", {"bum"}},
        {"spine/logo/logo.anim.json", {"idle", "start"}},
        {"spine/finger/tutorial.anim.json", {"idle_2"}},
        {"spine/basket_target/goal.anim.json", {"idle"}},
        {"spine/challenge_balls/balls.anim.json",
         {"discoball_idle", "fortune_active", "black_idle", "tomator_active", "cookie_idle", "bug_idle", "gold_active",
          "cage_idle", "random_idle", "random_active", "timer_idle", "apple_idle", "log_active"}},
        {"spine/settings_toggle/toggle.anim.json", {"idle_on", "idle_off", "turn_on", "turn_off"}},
        {"spine/pinata_explosion/piniata_explosion.anim.json", {"explode"}},
        {"spine/pinata_hit/piniata_effect.anim.json", {"hit", "hit2"}},
        {"spine/pinata_stars/blinking_stars.anim.json", {"idle"}},
        {"spine/stars_positions/star_coin_positions.anim.json",
         {"bear", "ball", "duck", "heart", "lama", "romb", "shark", "star", "rabbit", "dino"}},
        {"spine/challenges_select_button/challenges_buton.anim.json", {"idle", "blick"}},
    };
    for (const auto& [path, names] : animations) {
        rapidjson::Document doc = load(path);
        ASSERT_FALSE(doc.HasParseError()) << path;
        // Not fatal, so one run reports each missing name instead of stopping at the first.
        for (const auto& name : names) EXPECT_TRUE(doc["animations"].HasMember(name.c_str())) << path << " " << name;
    }
    // 71 spine balls (2060-2065, 3000-5020, 6000-6002), each with an idle and an active animation.
    EXPECT_EQ(load("spine/challenge_balls/balls.anim.json")["animations"].MemberCount(), 142u);
    rapidjson::Document cells = load("spine/challenges_select_button/challenges_buton.anim.json");
    for (const char* skin : {"default", "time", "crown", "bounce", "target", "token", "ball"})
        EXPECT_TRUE(cells["skins"].HasMember(skin)) << skin;
}

TEST(Skeletons, CoinStartsLieInsideEveryPinata) {
    // The positions node is scaled so its box is 0.052 of the pinata's width and
    // centred on it: a bone at x lies x * 0.052 / box width pinata widths out.
    rapidjson::Document doc = load("spine/stars_positions/star_coin_positions.anim.json");
    ASSERT_FALSE(doc.HasParseError());
    // Pinata widths per unit of bone offset. With a box 260 wide it is 0.0002, so a bone at x =
    // 1500 lies 0.3 widths right of the centre, at u = 0.8.
    const double perWidth = 0.052 / doc["size"][0].GetDouble();
    // Animation name and picture name side by side. A table is needed because several differ, such
    // as lama and horse or rabbit and bunny.
    const std::pair<const char*, const char*> shapes[] = {
        {"bear", "pinata_bear"},    {"ball", "pinata_circle"},   {"duck", "pinata_duck"},   {"heart", "pinata_heart"},
        {"lama", "pinata_horse"},   {"romb", "pinata_romb"},     {"shark", "pinata_shark"}, {"star", "pinata_star"},
        {"rabbit", "pinata_bunny"}, {"dino", "pinata_dinosaur"},
    };
    std::set<std::string> numbered;
    for (auto& bone : doc["bones"].GetArray()) numbered.insert(bone["name"].GetString());
    ASSERT_TRUE(numbered.count("0"));
    for (auto [anim, word] : shapes) {
        Picture pic(assetRoot() + "/HDR/free_gift/" + word + ".png");
        ASSERT_TRUE(pic.ok()) << word;
        const auto& tracks = doc["animations"][anim]["tracks"];
        // The well-formedness test lets a track name only a bone or the root, so comparing counts
        // is a short way to ask for one track per bone.
        EXPECT_EQ(tracks.MemberCount(), numbered.size()) << anim << ": every numbered bone placed";
        for (auto& track : tracks.GetObject()) {
            // The first offset key is where the coin starts: key[1] is x and key[2] is y, after
            // the time in key[0]. Later keys are not checked.
            const auto& key = track.value["offset"][0];
            double u = 0.5 + key[1].GetDouble() * perWidth;
            // The offset is in picture widths, but v is a fraction of the height, hence the width
            // / height factor. In a picture 300 by 600, 0.3 widths up is 0.15 heights, so v =
            // 0.35.
            double v = 0.5 - key[2].GetDouble() * perWidth * pic.width() / pic.height();
            EXPECT_GT(pic.alphaAt(u, v), 100) << anim << " bone " << track.name.GetString();
        }
    }
}
