// The star-multiplier badge and offer against a fake device clock: level, colour, time left.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Director.h"
#include "engine/render/Label.h"
#include "engine/services/UserDefault.h"
#include "gameplay/StarMultiplier.h"
#include "screens/StarMultiplierButton.h"
#include "screens/StarMultiplierHeader.h"
#include "widgets/WidgetFixture.h"

namespace {

// The badge and the offer button read their state through StarMultiplier: running() stores a
// window start and a level, and the fixture's `now` serves as the clock. A time test moves `now`
// and then runs frames, because the badge changes its text only on a refresh. A window lasts 600
// seconds from its stored start.
constexpr long long kStart = 1'800'000'000;

class StarMultiplierTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        // The lambda reads `now` at each call, so a test can move time by assigning the field.
        StarMultiplier::setClock([this] { return now; });
    }
    void TearDown() override {
        // The installed clock holds a pointer to this fixture, so it must go before the fixture is
        // destroyed.
        StarMultiplier::setClock(nullptr);
        WidgetTest::TearDown();
    }
    // A window started `ago` seconds before now, at that stored level.
    void running(int level, long long ago) {
        // The start is stored as an int; 1'800'000'000 still fits below 2'147'483'647.
        engine::UserDefault::getInstance().setIntegerForKey(StarMultiplier::WINDOW_START_KEY,
                                                            static_cast<int>(now - ago));
        StarMultiplier::set_star_multiplier_x_upgrade(level);
    }
    StarMultiplierHeader* header() {
        auto* h = new StarMultiplierHeader();
        h->init();
        h->autorelease();
        scene->addChild(h);
        h->setTextureRect({0, 0, 81, 81 * 0.4045f});
        h->prepare();
        return h;
    }

    long long now = kStart;
};

struct LevelCase {
    int level;
    int shown;
    engine::Color3B color;
};

TEST_F(StarMultiplierTest, HeaderShowsMultiplierInItsColour) {
    // The shown multiplier is the stored level plus one. Levels 0 and 1 share a colour, so the
    // label alone tells x1 from x2.
    const LevelCase cases[] = {
        {0, 1, {69, 195, 38}}, {1, 2, {69, 195, 38}}, {2, 3, {169, 104, 251}}, {3, 4, {250, 83, 52}}};
    for (const auto& c : cases) {
        running(c.level, 10);
        StarMultiplierHeader* h = header();
        EXPECT_EQ(h->getLevelLabel()->getString(), "x" + std::to_string(c.shown)) << "level " << c.level;
        EXPECT_EQ(h->getBadge()->getColor(), c.color) << "level " << c.level;
        EXPECT_EQ(h->getTimeLeftLabel()->getColor(), c.color) << "level " << c.level;
        EXPECT_TRUE(h->isVisible());
        EXPECT_EQ(h->getOpacity(), 0) << "the header's own rectangle is transparent";
    }
}

TEST_F(StarMultiplierTest, HeaderFollowsTheClockAndHidesWhenWindowIsOver) {
    running(1, 10);
    StarMultiplierHeader* h = header();
    EXPECT_EQ(h->getTimeLeftLabel()->getString(), StarMultiplier::get_starmultiplier_time_left_str());
    const std::string before = h->getTimeLeftLabel()->getString();
    now += 120;  // the device clock jumps forward: the next refresh shows it
    // Sixty-one frames take the once-a-second refresh past its next due time.
    frames(61);
    EXPECT_NE(h->getTimeLeftLabel()->getString(), before);
    EXPECT_EQ(h->getTimeLeftLabel()->getString(), StarMultiplier::get_starmultiplier_time_left_str());
    // The stored start is kStart - 10, so this is kStart + 590. The end is exclusive: at 600 s the
    // window is already over.
    now = kStart - 10 + 600;  // exactly 600 s after the start: over
    frames(61);
    EXPECT_FALSE(h->isVisible());
    // The stored level is still 1, which would give x2 inside a window; outside one it counts as
    // x1.
    EXPECT_EQ(StarMultiplierHeader::multiplier_in_force(), 1);
}

TEST_F(StarMultiplierTest, HeaderWithoutWindowIsHiddenAndStopsOnExit) {
    StarMultiplierHeader* h = header();
    EXPECT_FALSE(h->isVisible()) << "no stored start";
    // Hidden does not mean stopped: the refresh stays scheduled while there is no window.
    EXPECT_TRUE(h->isScheduled(StarMultiplierHeader::kRefreshKey));
    // The extra reference keeps the header alive after removal, so its schedule can still be
    // queried.
    h->retain();
    h->removeFromParent();
    EXPECT_FALSE(h->isScheduled(StarMultiplierHeader::kRefreshKey));
    h->release();
}

TEST_F(StarMultiplierTest, ButtonOffersOneMoreThanTheMultiplierInForce) {
    // Level 2 offers x4 inside a window (x3 in force) but x2 outside it, where x1 is in force.
    const struct {
        int level;
        bool window;
        int offered;
        const char* picture;
    } cases[] = {{0, false, 2, "star_multiplier/a01.png"},
                 {2, false, 2, "star_multiplier/a01.png"},
                 {1, true, 3, "star_multiplier/a02.png"},
                 {2, true, 4, "star_multiplier/a03.png"}};
    for (const auto& c : cases) {
        // An age of 700 s lies past the 600 s window, so the stored level must be ignored.
        running(c.level, c.window ? 10 : 700);
        StarMultiplierButton* b = StarMultiplierButton::createButton();
        ASSERT_NE(b, nullptr);
        for (bool flag : {false, true}) {
            b->refresh_upgrade_level(flag);
            EXPECT_EQ(b->getOfferedMultiplier(), c.offered) << "level " << c.level;
            EXPECT_EQ(b->getOfferLabel()->getString(), "x" + std::to_string(c.offered) + " STAR");
            EXPECT_TRUE(shows(b->getContentSprite(), c.picture)) << "level " << c.level;
        }
    }
}

}  // namespace
