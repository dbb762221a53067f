// The generated asset tree: every name the game asks for is listed and present,
// pictures exist in all three size folders at 1:2:4, sounds decode, fonts open.
#include <SDL.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "assets/AssetTree.h"
#include "tools/assetgen/Catalogue.h"

namespace fs = std::filesystem;
using namespace assettest;

namespace {

// Width and height from a PNG's header; false when the file is no PNG.
bool pngSize(const std::string& path, unsigned& w, unsigned& h) {
    // A PNG opens with an 8-byte signature, then the header chunk's length and type at 4 bytes
    // each, so width and height start at bytes 16 and 20 and 24 bytes are enough.
    std::string head = readFile(path).substr(0, 24);
    if (head.size() < 24 || head.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0) return false;
    // PNG numbers are stored high byte first: 00 00 01 00 gives 256. Each char goes through
    // uint8_t because a signed char of 0x80 or more would otherwise spread its sign into the
    // higher bytes.
    auto be32 = [&](size_t at) {
        return (unsigned(uint8_t(head[at])) << 24) | (unsigned(uint8_t(head[at + 1])) << 16) |
               (unsigned(uint8_t(head[at + 2])) << 8) | unsigned(uint8_t(head[at + 3]));
    };
    w = be32(16);
    h = be32(20);
    // A picture with a zero side counts as unreadable, although w and h have been filled in by
    // then.
    return w > 0 && h > 0;
}

class AssetTree : public ::testing::Test {
protected:
    // An empty manifest would let the loops in the tests pass without checking anything, so it
    // stops each test here. The tree itself is recognised by its HD folder alone; single files are
    // checked later.
    void SetUp() override {
        std::string error;
        ASSERT_FALSE(manifest(&error).empty()) << error;
        ASSERT_TRUE(fs::exists(assetRoot() + "/HD")) << "no asset tree in " << assetRoot() << " (build 'assets')";
    }
};

}  // namespace

TEST_F(AssetTree, EveryListedAssetExistsAndPicturesScaleOneTwoFour) {
    for (const auto& e : manifest()) {
        if (!assetgen::isPicture(e.path)) {
            // file_size() throws for a missing file, so the existence check turns that into size 0
            // and an ordinary failure naming the path. Files that are not pictures lie directly
            // under the root, with no size folder.
            EXPECT_GT(fs::exists(assetRoot() + "/" + e.path) ? fs::file_size(assetRoot() + "/" + e.path) : 0u, 0u)
                << e.path;
            continue;
        }
        unsigned w[3] = {}, h[3] = {};
        const char* folders[] = {"SD", "HD", "HDR"};
        for (int i = 0; i < 3; ++i)
            ASSERT_TRUE(pngSize(assetRoot() + "/" + folders[i] + "/" + e.path, w[i], h[i]))
                << folders[i] << "/" << e.path;
        // Each folder is compared with the next smaller one, and one pixel of rounding is allowed:
        // a picture 13 wide in SD may be 25 to 27 wide in HD. The casts keep the comparison out of
        // unsigned arithmetic.
        for (int i = 0; i < 2; ++i) {
            EXPECT_NEAR(double(w[i + 1]), 2.0 * w[i], 1.0) << e.path;
            EXPECT_NEAR(double(h[i + 1]), 2.0 * h[i], 1.0) << e.path;
        }
    }
}

TEST_F(AssetTree, ListsEveryShopPictureAndBallHitSoundByTheCatalogueRules) {
    // The naming rules themselves, on the cases the catalogue spells out.
    const std::pair<int, const char*> pictures[] = {
        {2000, "balls/ball_0.png"},
        {2071, "balls/ball_71.png"},
        {3000, "balls/challenges/ball_challenge_0.png"},
        {4002, "balls/secret/day night.png"},
        {5007, "ball_3007.png"},
        {6002, "balls/video_balls/ball_4002.png"},
        {6003, "balls/video_balls/3d_glasses.png"},
        {7002, "theme_cells/circle.png"},
        {7004, "theme_cells/cloudy_sky.png"},
    };
    // The number in the file name depends on the item's range: 2071 becomes ball_71, while 5007
    // becomes ball_3007 and 6002 becomes ball_4002. Some items, such as 4002 and 6003, have names
    // of their own.
    for (auto [item, path] : pictures) EXPECT_EQ(assetgen::itemPicture(item), path);
    const std::tuple<int, bool, const char*> sounds[] = {
        {2004, true, "MP3/ev_border_ball_0.mp3"},
        {2010, false, "MP3/ev_hoop_ball_10.mp3"},
        {3005, true, "MP3/challenge_balls/ev_border_ball_5.mp3"},
        {3019, false, "MP3/challenge_balls/ev_hoop_ball_19.mp3"},
        {4008, false, "MP3/secret_balls/ev_hoop_ball_pefrect_eagle.mp3"},
        {5010, false, "MP3/fortune_balls/ev_hoop_ball_.mp3"},
    };
    // The flag picks the border sound when true and the hoop sound when false. Names are compared
    // letter by letter, so unusual spellings in the table are part of the file name.
    for (auto [ball, border, path] : sounds) EXPECT_EQ(assetgen::ballHitSound(ball, border), path);

    // Both ends are included, so the first range holds 72 items and all six together hold 154.
    const std::pair<int, int> ranges[] = {{2000, 2071}, {3000, 3019}, {4000, 4020},
                                          {5000, 5020}, {6000, 6008}, {7000, 7010}};
    for (auto [from, to] : ranges) {
        for (int item = from; item <= to; ++item) {
            EXPECT_TRUE(listed(assetgen::itemPicture(item))) << item;
            // Items from 7000 up are theme cells, which have a picture but no hit sounds.
            if (item >= 7000) continue;
            EXPECT_TRUE(listed(assetgen::ballHitSound(item, false))) << item;
            EXPECT_TRUE(listed(assetgen::ballHitSound(item, true))) << item;
        }
    }
}

TEST_F(AssetTree, ListsTheFixedNamesTheGameLoads) {
    const char* preloaded[] = {
        "ev_shop_popup_unlocked_appear",
        "ev_shop_popup_appear",
        "ev_collision_net_0",
        "ev_collision_net_1",
        "ev_collision_net_2",
        "ev_gameover",
        "ev_fireball_release_1",
        "ev_release_low",
        "ev_fireball_release_2",
        "ev_release_mid",
        "ev_fireball_release_3",
        "ev_release_high",
        "burn_start",
        "burn_on_basket_touch",
        "ev_score_simple",
        "ev_score_bounce",
        "ev_logo",
        "ev_basket_spawn",
        "ev_ad_watched",
        "ev_confetti_melody",
        "confetti_burst_1",
        "confetti_burst_2",
        "ev_shop_select",
        "ev_shop_buy",
        "ev_shop_locked",
        "ev_chalenge_gameover",
        "ev_chalenge_lose_life",
        "ev_bounce_circle_1",
        "ev_bounce_circle_2",
        "ev_bounce_circle_3",
        "ev_bounce_circle_4",
        "ev_bounce_circle_5",
        "ev_wall_obstacle",
        "ev_star_multiplier_2",
        "ev_star_multiplier_3",
        "ev_star_multiplier_4",
        "ev_coin",
        "ev_coin_red",
        "ev_coin_purple",
        "ev_coin_green",
        "token_pop",
        "secret_mission_unlocked",
        "timer_buzz",
        "timer_1",
        "timer_2",
        "fortune_wheel_appear",
        "fortune_wheel_click",
        "ev_token_collect",
        "button_click",
        "darkmode/night",
        "darkmode/day",
        "ev_pinata_12",
        "ev_score_perfect_10",
        "theme_sounds/lunch_theme/ev_score_perfect_1",
    };
    // The table leaves out the folder and extension, so "darkmode/night" is looked up as
    // "MP3/darkmode/night.mp3".
    for (const char* name : preloaded) EXPECT_TRUE(listed(std::string("MP3/") + name + ".mp3")) << name;
    const char* files[] = {
        "fonts/Triomphe-Bold-autoinstr.ttf",
        "fonts/Triomphe-Regular-autoinstr.ttf",
        "fonts/NotoSans-Regular.ttf",
        "fonts/NotoSans-Bold.ttf",
        "fonts/NotoSans-ExtraBold.ttf",
        "fonts/Blogger_Sans.otf",
        "fonts/Comfortaa-Regular.ttf",
        "physics/corvattaPhysics.plist",
        "spine/stars_positions/star_coin_positions.anim.json",
        "continue/con tinue_ball.png",
        "fortune_wheel/fortune_wheel_button/Asset 9.png",
        "balls/secret/flippin coin.png",
        "flame_balls/tail1.png",
        "flame_balls/tail61.png",
        "baskets/basket_0/lunch/hoop_2_inactive.png",
        "walls/notebook/wall_very_large.png",
        "Challenges/shields/neon/shield_4.png",
        "Challenges/bouncers/bouncer.png",
        "free_gift/cracks/dinosaur/crack_3.png",
        "free_gift/pinata_star.png",
        "darkmode/japan/sakura.png",
        "bg_walls/clouds_static_wall.png",
        "star_multiplier/a04.png",
    };
    // Picture paths are listed without a size folder, and the match is exact, including capitals
    // and spaces. This asks only whether the manifest names the file; that it exists is checked by
    // the first test.
    for (const char* path : files) EXPECT_TRUE(listed(path)) << path;
}

TEST_F(AssetTree, SoundsDecodeAsShortEffects) {
    ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();
    ASSERT_EQ(Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024), 0) << Mix_GetError();
    int format = 0, channels = 0, rate = 0;
    Mix_QuerySpec(&rate, reinterpret_cast<Uint16*>(&format), &channels);
    // Loaded chunks are converted to the format of the open device, so its actual rate and channel
    // count are used with two bytes for each 16-bit sample. At 44100 Hz in stereo that is 176400
    // bytes a second, and a chunk of 88200 bytes lasts half a second.
    const double bytesPerSecond = double(rate) * channels * 2;
    int count = 0;
    for (const auto& e : manifest()) {
        if (e.kind != "sound") continue;
        ++count;
        Mix_Chunk* chunk = Mix_LoadWAV((assetRoot() + "/" + e.path).c_str());
        // The length is read from the chunk next, so a failed load must end the test here.
        ASSERT_NE(chunk, nullptr) << e.path << ": " << Mix_GetError();
        double seconds = chunk->alen / bytesPerSecond;
        EXPECT_GT(seconds, 0.02) << e.path;
        EXPECT_LT(seconds, 3.0) << e.path;
        Mix_FreeChunk(chunk);
    }
    // Fails if no entry had the kind "sound", as the loop would then have checked nothing.
    EXPECT_GT(count, 0);
    Mix_CloseAudio();
    SDL_Quit();
}

TEST_F(AssetTree, FontsOpenAndDrawText) {
    ASSERT_EQ(TTF_Init(), 0);
    for (const auto& e : manifest()) {
        if (e.kind != "font") continue;
        TTF_Font* font = TTF_OpenFont((assetRoot() + "/" + e.path).c_str(), 24);
        ASSERT_NE(font, nullptr) << e.path << ": " << TTF_GetError();
        int w = 0, h = 0;
        EXPECT_EQ(TTF_SizeUTF8(font, "PERFECT x3 +10", &w, &h), 0) << e.path;
        // The text has 14 characters, so 60 pixels is little more than four each at size 24; a
        // font with missing or empty glyphs can fall short of that.
        EXPECT_GT(w, 60) << e.path;
        // Fonts have to be closed before TTF_Quit() shuts the library down.
        TTF_CloseFont(font);
    }
    TTF_Quit();
}

// A round picture drawn to its edge is cut flat where the disc meets the border: its rim must end
// inside the picture, so the middle of each side is clear in every size folder.
TEST_F(AssetTree, RoundPicturesAreClearAtTheirEdgeMidpoints) {
    int count = 0;
    for (const auto& e : manifest()) {
        // A badge with no shape given counts as a circle. A disc with a "soft" setting is left
        // out, so only discs without one must meet the limits below.
        const bool round = (e.kind == "badge" && e.param("shape", "circle") == "circle") ||
                           (e.kind == "disc" && e.param("soft").empty());
        if (!round) continue;
        ++count;
        for (const char* folder : {"SD", "HD", "HDR"}) {
            const Picture picture(assetRoot() + "/" + folder + "/" + e.path);
            ASSERT_TRUE(picture.ok()) << folder << "/" << e.path;
            // These fractions hit the middle of the last column and row: at width 40, 39.5 / 40 is
            // 0.9875, which maps back to column 39. A fraction of 1 would map to column 40,
            // outside the picture, where alpha reads as 0 and the check would pass whatever was
            // drawn.
            const double last = (picture.width() - 0.5) / picture.width(), lastV = (picture.height() - 0.5) / picture.height();
            const double points[4][2] = {{0, 0.5}, {last, 0.5}, {0.5, 0}, {0.5, lastV}};
            // The limit of 16 out of 255 leaves room for a faint smoothed rim.
            for (const auto& p : points)
                EXPECT_LT(picture.alphaAt(p[0], p[1]), 16) << folder << "/" << e.path << " at " << p[0] << "," << p[1];
            // Without this a fully transparent picture would pass the edge checks.
            EXPECT_GT(picture.alphaAt(0.5, 0.5), 200) << folder << "/" << e.path;
        }
    }
    EXPECT_GT(count, 0);
}

// The game colours these pictures itself (the mission and video progress rings, the mission
// popup's bar); a tint multiplies, so anything but a white base darkens the colour it asks for.
TEST_F(AssetTree, PicturesTheGameTintsAreWhite) {
    for (const char* path : {"missionballs/info_bg.png", "missionballs/popup_progress.png", "shop/top_ornament_white.png"}) {
        const Picture picture(assetRoot() + "/HD/" + path);
        ASSERT_TRUE(picture.ok()) << path;
        // The centre must be nearly opaque, so that the colour read next comes from a drawn part
        // of the picture.
        EXPECT_GT(picture.alphaAt(0.5, 0.5), 200) << path;
        // If the darkest channel is at least 235, so are the other two. A tint multiplied by 235 /
        // 255 keeps about 92 percent of its brightness, which is the most darkening accepted.
        EXPECT_GE(picture.darkestAt(0.5, 0.5), 235) << path;
    }
}
