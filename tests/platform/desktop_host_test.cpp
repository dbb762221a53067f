/*
 * Drives a DesktopHost directly and checks what it answers, remembers and logs. Each test sets the
 * host up through config() or its own calls, and moves its clock with update(), so no test waits
 * for real time. Answers meant for the game go through the main-thread queue, so a test that
 * expects one calls drain() before it looks at the NativeRecorder. Where something must outlive a
 * run, a second DesktopHost over the same writable folder plays the next run.
 */
#include "platform/DesktopHost.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "PlatformFixture.h"
#include "engine/services/FileUtils.h"

namespace {

using platform::DesktopHost;
using platform_test::NativeRecorder;
using platform_test::printed;
using testing_support::readFile;
using testing_support::writeFile;
using DesktopHostTest = platform_test::PlatformTest;

// Lower-case version-4 UUID text, e.g. "1b4e28ba-2fa1-4d2c-883f-0016d3cca427".
bool isUuid4(const std::string& s) {
    // The length test comes first so that reading s[14] and s[19] stays inside the string. Index
    // 14 holds the version digit and index 19 the variant digit, whose top two bits are 10, which
    // leaves 8, 9, a or b. In the example above these are the 4 of "4d2c" and the first 8 of
    // "883f".
    if (s.size() != 36 || s[14] != '4' || std::string("89ab").find(s[19]) == std::string::npos)
        return false;
    for (size_t i = 0; i < s.size(); ++i) {
        const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        // Comparing two booleans catches both errors at once: a dash in the wrong place, and
        // another character where index 8, 13, 18 or 23 needs a dash.
        if (dash != (s[i] == '-')) return false;
        if (!dash && std::string("0123456789abcdef").find(s[i]) == std::string::npos) return false;
    }
    return true;
}

TEST_F(DesktopHostTest, ConsentIsReadyAfterItsDelayOrNever) {
    DesktopHost host;
    host.config().consentReadyAfter = 2.0;
    // Nineteen steps of 0.1 s come to about 1.9 s, just short of the delay; the twentieth, below,
    // reaches 2.0 s.
    for (int f = 0; f < 19; ++f) host.update(0.1);
    EXPECT_FALSE(host.usercentricInitDone());
    host.update(0.1);
    EXPECT_TRUE(host.usercentricInitDone());

    // Consent was already reported ready, yet it turns false again: the answer follows the present
    // config and is not latched once given.
    host.config().consentReadyAfter = platform::kNever;
    host.update(1e9);
    EXPECT_FALSE(host.usercentricInitDone());
}

TEST_F(DesktopHostTest, ShareIsRecordedAndReportedFinishedInALaterDrain) {
    NativeRecorder got;
    DesktopHost host;
    host.showShareImageWithText("I've just scored 12!", "/tmp/snapshot.png");
    // The answer is only queued at this point. A host that answered inside the call would fail
    // here.
    EXPECT_TRUE(got.shares.empty());
    drain();
    EXPECT_EQ(got.shares, std::vector<bool>{true});
    ASSERT_EQ(host.shares().size(), 1u);
    EXPECT_EQ(host.shares()[0].text, "I've just scored 12!");
    EXPECT_EQ(host.shares()[0].imagePath, "/tmp/snapshot.png");
}

TEST_F(DesktopHostTest, NotificationsAreListedReplacedByIdAndCancelledById) {
    DesktopHost host;
    host.showLocalNotification("come back", 259200, 0);
    host.showLocalNotification("gift ready", 300, 1);
    // Showing id 0 again drops its old entry and adds the new one at the end, so the list reads id
    // 1, then id 0.
    host.showLocalNotification("come back now", 60, 0);
    ASSERT_EQ(host.notifications().size(), 2u);
    EXPECT_EQ(host.notifications()[0].id, 1);
    EXPECT_EQ(host.notifications()[1].text, "come back now");
    EXPECT_EQ(host.notifications()[1].delaySeconds, 60);

    host.cancelLocalNotification(0);
    ASSERT_EQ(host.notifications().size(), 1u);
    EXPECT_EQ(host.notifications()[0].id, 1);
    host.cancelLocalNotification(0);  // nothing left with that id
    EXPECT_EQ(host.notifications().size(), 1u);
}

TEST_F(DesktopHostTest, CleanAppDataErasesTheSettingsAndTheShopAtOnce) {
    auto& settings = engine::UserDefault::getInstance();
    settings.setIntegerForKey("coins", 250);
    // The flush puts the settings file on disk, so that its absence after the erase means
    // something.
    ASSERT_TRUE(settings.flush());
    const std::string settingsFile = writable(engine::UserDefault::fileName());
    ASSERT_TRUE(readFile(settingsFile));
    // The first three names must disappear with the settings; leaderboards.json is the control
    // that must stay.
    for (const char* name : {"kavopin0", "kavopin0.bad", "user_settings.bin.bad", "leaderboards.json"})
        writeFile(writable(name), "x");

    DesktopHost host;
    // Neither a flush nor a drain follows, so the files have to be gone by the time this returns.
    host.cleanAppData();

    // The values in memory must go as well, or the next flush would write the coins back.
    EXPECT_FALSE(settings.hasKey("coins"));
    for (const std::string& path : {settingsFile, writable("kavopin0"), writable("kavopin0.bad"),
                                    writable("user_settings.bin.bad")})
        EXPECT_FALSE(std::filesystem::exists(path)) << path;
    EXPECT_TRUE(readFile(writable("leaderboards.json"))) << "not the game's own store";

    settings.setStringForKey("vantorra_data_deletion", "{}");  // written after the erase: kept
    ASSERT_TRUE(settings.flush());
    // Reading the file again shows that the value reached the disk and was not merely still in
    // memory.
    settings.reload();
    EXPECT_EQ(settings.getStringForKey("vantorra_data_deletion"), "{}");
}

TEST_F(DesktopHostTest, UnsetAnalyticsIdsAreRandomAndKeptAcrossRuns) {
    std::vector<std::string> first;
    {
        // This host is destroyed at the end of the block, so the next run cannot get the ids from
        // it.
        DesktopHost host;
        host.config().appSetId = "configured";
        first = {host.getAndroidAdvertiserId(), host.getAppSetId(), host.getGameAnalyticsId(),
                 host.getAppsFlyerID()};
    }
    EXPECT_EQ(first[1], "configured");
    // Index 1 is left out because the configured app set id is passed through as it is and is no
    // UUID.
    for (size_t i : {0u, 2u, 3u}) EXPECT_TRUE(isUuid4(first[i])) << first[i];
    // One generated value handed out under several names would pass the UUID check; these
    // comparisons rule that out.
    EXPECT_NE(first[0], first[2]);
    EXPECT_NE(first[2], first[3]);

    DesktopHost nextRun;
    EXPECT_EQ(nextRun.getAndroidAdvertiserId(), first[0]);
    EXPECT_EQ(nextRun.getGameAnalyticsId(), first[2]);
    EXPECT_EQ(nextRun.getAppsFlyerID(), first[3]);
}

TEST_F(DesktopHostTest, DamagedKeptIdsAreMadeAnewAndGoodOnesKept) {
    const std::string path = writable("host_ids.json");
    // Each row plants a file. The first two hold no JSON object, so nothing can be kept. In the
    // third, "kept-id" survives although it is no UUID, as any non-empty text is accepted, while
    // the number 5 is not text and only that id is made anew. In the last, an empty text counts as
    // missing.
    struct Case {
        const char* file;
        const char* keptAdvertiser;  // nullptr: a new one
    } cases[] = {
        {"not json", nullptr},
        {"[]", nullptr},
        {R"({"advertiser": "kept-id", "appSet": 5})", "kept-id"},
        {R"({"advertiser": ""})", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        writeFile(path, c.file);
        DesktopHost host;
        const std::string advertiser = host.getAndroidAdvertiserId();
        const std::string appSet = host.getAppSetId();
        EXPECT_FALSE(appSet.empty());
        if (c.keptAdvertiser) EXPECT_EQ(advertiser, c.keptAdvertiser);
        else EXPECT_TRUE(isUuid4(advertiser)) << advertiser;
        // The first host is still alive here, so the new ids must be written when they are made
        // and not when the host is destroyed.
        DesktopHost nextRun;  // the repaired file holds them
        EXPECT_EQ(nextRun.getAndroidAdvertiserId(), advertiser);
        EXPECT_EQ(nextRun.getAppSetId(), appSet);
    }
}

TEST_F(DesktopHostTest, SocialLinksOpenTheirConfiguredPagesThroughTheBrowser) {
    DesktopHost host;
    // A reference into the live config: changes made through it later in the test take effect on
    // the next open call.
    auto& links = host.config().links;
    // The first three are the plain pages and the last three the _pellwick ones, each group in the
    // order facebook, twitter, instagram.
    links = {"https://f.example/p", "https://t.example/p", "https://i.example/p",
             "https://f.example/s", "https://t.example/s", "https://i.example/s"};
    host.open_facebook();
    host.open_twitter();
    host.open_instagram();
    host.open_facebook_pellwick();
    host.open_twitter_pellwick();
    host.open_instagram_pellwick();
    EXPECT_EQ(opened_, (std::vector<std::string>{"https://f.example/p", "https://t.example/p",
                                                 "https://i.example/p", "https://f.example/s",
                                                 "https://t.example/s", "https://i.example/s"}));

    opened_.clear();
    links.facebook = "";
    // A link that is not a web address must not reach the browser. The call is still logged, with
    // a result that says so.
    links.instagram = "file:///etc/passwd";
    host.open_facebook();
    host.open_instagram();
    EXPECT_TRUE(opened_.empty());
    EXPECT_EQ(host.callLog().last("open_facebook")->result, "no link");
    // Only a fragment of the result is compared, so the wording around it may change.
    EXPECT_NE(host.callLog().last("open_instagram")->result.find("not opened"), std::string::npos);
}

TEST_F(DesktopHostTest, BannerAndPromotionSquareTrackShowAndHide) {
    DesktopHost host;
    host.createBannerAd();
    EXPECT_TRUE(host.bannerShown());
    host.hideBanner();
    EXPECT_FALSE(host.bannerShown());

    host.showVantorraSquare();  // none loaded
    EXPECT_FALSE(host.isVantorraSquareShows());
    // The order matters: the config makes a square available, the fetch loads it, and then the
    // show has something to display.
    host.config().promotionSquareAvailable = true;
    host.fetchVantorraSquare();
    host.showVantorraSquare();
    EXPECT_TRUE(host.isVantorraSquareShows());
    host.hideVantorraSquare();
    EXPECT_FALSE(host.isVantorraSquareShows());
}

TEST_F(DesktopHostTest, TheCallLogHoldsMethodArgumentsAnswerAndTimeAndPrints) {
    DesktopHost host;
    // Moves the clock to 1.5 s for the calls below. It adds no entry of its own, which is why
    // three calls are expected and not four.
    host.update(1.5);
    host.setAgeGateInfo(16);
    host.isCountryGDRP();
    host.showLocalNotification("say \"hi\"", 60, 0);

    const auto& calls = host.callLog().calls();
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].method, "setAgeGateInfo");
    EXPECT_EQ(calls[0].arguments, "16");
    EXPECT_DOUBLE_EQ(calls[0].time, 1.5);
    EXPECT_EQ(calls[1].result, "false");
    // Text arguments are logged in quotes with inner quotes escaped, and numbers bare, so "60" as
    // text and 60 as a number stay distinct.
    EXPECT_EQ(calls[2].arguments, R"("say \"hi\"", 60, 0)");
    EXPECT_EQ(host.callLog().count("isCountryGDRP"), 1u);

    // Each line has the time with three decimals, padded to ten characters, then the call. The
    // arrow and answer follow the query, while the calls without a result end at the bracket.
    EXPECT_EQ(printed([&](FILE* out) { host.printCallLog(out); }),
              "     1.500  setAgeGateInfo(16)\n"
              "     1.500  isCountryGDRP() -> false\n"
              "     1.500  showLocalNotification(\"say \\\"hi\\\"\", 60, 0)\n");
}

// With room for 2 entries, recording a, b and c pushes out a; the printout then starts with a
// count of 1 dropped call.
TEST(CallLog, KeepsTheLatestCallsAndSaysHowManyWereDropped) {
    platform::CallLog log(2);
    for (const char* m : {"a", "b", "c"}) log.record(0, m);
    ASSERT_EQ(log.calls().size(), 2u);
    EXPECT_EQ(log.calls().front().method, "b");
    EXPECT_EQ(printed([&](FILE* out) { log.print(out); }),
              "(1 earlier calls dropped)\n"
              "     0.000  b()\n"
              "     0.000  c()\n");
}

}  // namespace
