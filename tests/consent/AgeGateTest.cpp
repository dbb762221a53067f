// The age gate: its texts in every language, the slider's ages, and what confirming does.
#include <gtest/gtest.h>

#include "ConsentFixture.h"
#include "app/LoadingScene.h"
#include "consent/AgeGateScene.h"
#include "consent/AgeGateTexts.h"
#include "engine/render/RichText.h"

namespace consent_test {
namespace {

using engine::ui::Slider;

// The table test walks this list in step with the table's own iteration, so both the count and the
// order must match: a new language goes in at its sorted place, not at the end.
constexpr const char* kLanguages[] = {"bg", "cs", "da", "de", "el", "en", "es", "et", "fi", "fr", "hr", "hu", "it",
                                      "lt", "lv", "nb", "nl", "no", "pl", "pt", "ro", "ru", "sk", "sl", "sv", "tr"};
// The prefix takes in the colour tag, so a link with the right target but other markup is not
// found. The label and closing tags stay out because the label differs by language.
constexpr const char* kPrivacyLink =
    "<a href=\"https://www.vantorra.com/legal/documents/privacypolicy\"><color=#0000FF>";
constexpr const char* kTermsLink = "<a href=\"https://www.vantorra.com/legal/documents/termsofuse\"><color=#0000FF>";

class AgeGateTest : public ConsentTest {
protected:
    // Gives null when the scene cannot be made, and then nothing is run, so callers assert on the
    // result before they use it.
    AgeGateScene* showGate() {
        AgeGateScene* gate = AgeGateScene::createScene();
        if (gate) director().runWithScene(gate);
        return gate;
    }
    // Setting the percent does not change the age by itself; the gate reacts to the change event,
    // which this helper therefore sends after the new percent is in place.
    static void slideTo(AgeGateScene* gate, int percent) {
        gate->getSlider()->setPercent(percent);
        gate->sliderEvent(gate->getSlider(), Slider::EventType::ON_PERCENTAGE_CHANGED);
    }
};

TEST_F(AgeGateTest, TableHasEveryLanguageWithFourTextsAndBothLinks) {
    const consent::AgeGateTextTable table = consent::buildAgeGateTexts();
    ASSERT_EQ(table.size(), std::size(kLanguages));
    auto it = table.begin();
    for (const char* lang : kLanguages) {
        SCOPED_TRACE(lang);
        // Comparing the iterator's key, not just looking the language up, also pins the order and
        // catches a language that is in the table but not in the list.
        ASSERT_EQ((it++)->first, lang);
        const auto& texts = table.at(lang);
        ASSERT_EQ(texts.size(), 4u);
        for (const char* key : {"title", "slider-text", "confirm-button", "links-text"})
            EXPECT_FALSE(texts.at(key).empty()) << key;
        const std::string& links = texts.at("links-text");
        const size_t privacy = links.find(kPrivacyLink), terms = links.find(kTermsLink);
        // Both positions are checked for npos before they are compared: npos is the largest
        // size_t, so a missing terms link would otherwise count as standing after the privacy
        // link.
        ASSERT_NE(privacy, std::string::npos);
        ASSERT_NE(terms, std::string::npos);
        EXPECT_LT(privacy, terms);
        // Each link reads as plain text with its label, so the markup is well formed.
        engine::RichText* rich = engine::RichText::createWithXML(links);
        EXPECT_GE(rich->getLinkBoxes().size(), 2u);
        // A tag the parser did not take as markup would stay in the plain text and show up as a
        // "<".
        EXPECT_EQ(rich->getPlainText().find('<'), std::string::npos);
    }
}

TEST_F(AgeGateTest, EnglishTextsAreExact) {
    const consent::AgeGateTextTable table = consent::buildAgeGateTexts();
    const auto& en = table.at("en");
    EXPECT_EQ(en.at("title"), "My age is\u2026");
    EXPECT_EQ(en.at("slider-text"), "Please tell us your age. This will not affect gameplay.");
    EXPECT_EQ(en.at("confirm-button"), "Confirm");
    EXPECT_EQ(en.at("links-text"),
              "By tapping \"Confirm\", you accept our: "
              "<a href=\"https://www.vantorra.com/legal/documents/privacypolicy\"><color=#0000FF>Privacy Policy"
              "</color></a> and "
              "<a href=\"https://www.vantorra.com/legal/documents/termsofuse\"><color=#0000FF>Terms of Use"
              "</color></a>");
}

TEST_F(AgeGateTest, LookUpFallsBackToEnglishKeyByKey) {
    consent::AgeGateTextTable table = consent::buildAgeGateTexts();
    // Removing one key leaves the rest of the German entry in place. The title then comes from
    // English while the button stays German, which shows that the fallback works per key and not
    // per language.
    table["de"].erase("title");
    EXPECT_EQ(consent::lookUpAgeGateText(table, "de", "title"), "My age is\u2026");
    EXPECT_EQ(consent::lookUpAgeGateText(table, "de", "confirm-button"), "Bestätigen");
    EXPECT_EQ(consent::lookUpAgeGateText(table, "ja", "confirm-button"), "Confirm");
    EXPECT_EQ(consent::lookUpAgeGateText(table, "DE", "confirm-button"), "Confirm");  // codes are used as given
    // A key that English lacks too gives an empty string instead of an exception.
    EXPECT_EQ(consent::lookUpAgeGateText(table, "de", "no-such-key"), "");
}

TEST_F(AgeGateTest, SceneShowsTheDeviceLanguage) {
    struct Case {
        const char* lang;
        const char* title;
        const char* confirm;
    };
    // The locale's region and encoding are dropped, so "de_DE.UTF-8" finds "de". Japanese is not
    // in the table and gets English, while "nb" has an entry of its own.
    for (const Case& c : {Case{"de_DE.UTF-8", "Mein Alter ist\u2026", "Bestätigen"},
                          Case{"ja_JP.UTF-8", "My age is\u2026", "Confirm"},
                          Case{"nb_NO.UTF-8", "Min alder er\u2026", "Bekreft"}}) {
        SCOPED_TRACE(c.lang);
        // Has to be set before the gate is made, and replaces the fixture's English default.
        testing_support::ScopedEnv lang("LANG", c.lang);
        AgeGateScene* gate = showGate();
        ASSERT_NE(gate, nullptr);
        EXPECT_NE(findLabel(gate, c.title), nullptr);
        EXPECT_NE(findButton(gate, c.confirm), nullptr);
        // The hint is expected in English under all three locales; it is not one of the table's
        // four texts.
        EXPECT_NE(findLabel(gate, "< Drag the slider to select >"), nullptr);
        director().reset();
    }
}

TEST_F(AgeGateTest, FreshGateWaitsForTheSlider) {
    AgeGateScene* gate = showGate();
    ASSERT_NE(gate, nullptr);
    EXPECT_EQ(gate->getAgeLabel()->getString(), "-");
    EXPECT_EQ(gate->getSlider()->getPercent(), 0);
    EXPECT_FALSE(gate->getConfirmButton()->isEnabled());
    // Only a percent change sets the age.
    gate->getSlider()->setPercent(50);
    gate->sliderEvent(gate->getSlider(), Slider::EventType::ON_SLIDEBALL_UP);
    // The dash stands for a slider not yet moved. A change event at 0 percent shows "0" instead,
    // so the label tells the two apart although the age here is 0 as well.
    EXPECT_EQ(gate->getAgeLabel()->getString(), "-");
    EXPECT_EQ(gate->getAge(), 0);
}

// The expected ages fit 60 * percent / 100 rounded to the nearest whole number: 26 gives 15.6 and
// so 16, 27 gives 16.2 and so 16, 1 gives 0.6 and so 1. Cutting off the fraction would show 15 at
// 26 percent and keep the button disabled there.
TEST_F(AgeGateTest, SliderPercentGivesAgeAndEnablesConfirmFromSixteen) {
    struct Case {
        int percent;
        const char* shown;
        bool enabled;
    };
    AgeGateScene* gate = showGate();
    ASSERT_NE(gate, nullptr);
    // In this order, so that going back below 26 disables the button again.
    for (const Case& c : {Case{25, "15", false}, Case{26, "16", true}, Case{100, "60", true}, Case{25, "15", false},
                          Case{1, "1", false}, Case{0, "0", false}, Case{27, "16", true}, Case{50, "30", true}}) {
        SCOPED_TRACE(c.percent);
        slideTo(gate, c.percent);
        EXPECT_EQ(gate->getAgeLabel()->getString(), c.shown);
        EXPECT_EQ(gate->getConfirmButton()->isEnabled(), c.enabled);
    }
    for (int p = 0; p <= 100; ++p) {
        const int age = AgeGateScene::ageForPercent(p);
        EXPECT_GE(age, 0);
        EXPECT_LE(age, 60);
        // One percent is worth 0.6 years, so neighbouring percents may share an age but must not
        // lie two apart, or some age could not be chosen. Percent 0 has no neighbour below it.
        if (p > 0) {
            EXPECT_LE(age - AgeGateScene::ageForPercent(p - 1), 1) << "no age skipped at " << p;
        }
    }
}

TEST_F(AgeGateTest, ConfirmStoresTheAgeTellsTheHostAndStartsOneGame) {
    AgeGateScene* gate = showGate();
    ASSERT_NE(gate, nullptr);
    // Taken before confirming, so that the check below is on the difference and not on an absolute
    // count.
    const int sessions = Game::getSession();
    slideTo(gate, 25);
    tap(gate->getConfirmButton());  // disabled at 15
    EXPECT_EQ(hostCalls("setAgeGateInfo"), 0u);
    EXPECT_FALSE(gameIsRunning());

    slideTo(gate, 26);
    tap(gate->getConfirmButton());
    // No frame runs between the tap and this check, so confirming has to switch scenes within the
    // tap. The gate is not used after this point.
    ASSERT_TRUE(gameIsRunning());
    ASSERT_NE(host.callLog().last("setAgeGateInfo"), nullptr);
    EXPECT_EQ(host.callLog().last("setAgeGateInfo")->arguments, "16");
    EXPECT_EQ(settings().getIntegerForKey(AgeGateScene::kAgeKey), 16);
    EXPECT_EQ(hostCalls("vantorraPromotionLoad"), 1u);
    EXPECT_EQ(gameScenesMade, 1);
    EXPECT_EQ(gameScenesShown, 1);
    EXPECT_EQ(Game::getSession(), sessions + 1);
    // The age is written without a flush, and survives a restart.
    step();
    // Reading the settings anew stands in for a restart: the 16 must have reached the store by the
    // end of the frame before.
    settings().reload();
    EXPECT_EQ(settings().getIntegerForKey(AgeGateScene::kAgeKey), 16);
}

TEST_F(AgeGateTest, DraggingTheThumbToTheEndConfirmsSixty) {
    AgeGateScene* gate = showGate();
    ASSERT_NE(gate, nullptr);
    Slider* slider = gate->getSlider();
    const engine::Size bar = slider->getContentSize();
    auto& events = director().getEventDispatcher();
    // Real touches are sent here in place of slideTo, so the slider's link to the gate is tested
    // too. The points are worked out in the slider's own space and converted, as touches come in
    // world coordinates. The last one lies 40 units past the bar's end and must be held at 100
    // percent, which is age 60.
    events.handleTouchBegan(1, slider->convertToWorldSpace({0, bar.height / 2}));
    events.handleTouchMoved(1, slider->convertToWorldSpace({bar.width / 2, bar.height / 2}));
    events.handleTouchMoved(1, slider->convertToWorldSpace({bar.width + 40, bar.height / 2}));
    events.handleTouchEnded(1, slider->convertToWorldSpace({bar.width + 40, bar.height / 2}));
    EXPECT_EQ(gate->getAgeLabel()->getString(), "60");
    tap(gate->getConfirmButton());
    EXPECT_TRUE(gameIsRunning());
    EXPECT_EQ(settings().getIntegerForKey(AgeGateScene::kAgeKey), 60);
}

// With the log at its default level, the run shows the device language the gate uses, and keeps
// the age the player gives out of the log.
TEST_F(AgeGateTest, FirstLaunchInAConsentCountryAsksTheAgeInTheDeviceLanguage) {
    testing_support::ScopedEnv lang("LANG", "it_IT.UTF-8");
    host.config().consentCountry = true;
    host.config().consentReadyAfter = 0;
    testing::internal::CaptureStderr();
    director().runWithScene(LoadingScene::createScene());
    // The result is kept and not asserted at once: a failed ASSERT returns from the test, which
    // would leave the capture of stderr running.
    const bool gateShown =
        runUntil([] { return dynamic_cast<AgeGateScene*>(director().getRunningScene()) != nullptr; });
    auto* gate = dynamic_cast<AgeGateScene*>(director().getRunningScene());
    if (gateShown) {
        EXPECT_NE(findLabel(gate, "La mia età è\u2026"), nullptr);
        // Showing the gate must not start a session; that happens on confirming, as the last check
        // finds 1.
        EXPECT_EQ(Game::getSession(), 0);
        slideTo(gate, 26);
        EXPECT_TRUE(gate->getConfirmButton()->isEnabled());
        tap(findButton(gate, "Conferma"));
    }
    const std::string log = testing::internal::GetCapturedStderr();
    // Fatal checks are allowed again from here, since the capture has ended.
    ASSERT_TRUE(gateShown);
    // The space and line feed belong to the search text, so a longer code such as "it_IT" does not
    // match.
    EXPECT_NE(log.find("currentLang: it \n"), std::string::npos) << log;
    EXPECT_EQ(log.find("Age confirmed"), std::string::npos) << log;
    EXPECT_TRUE(gameIsRunning());
    EXPECT_EQ(settings().getIntegerForKey(AgeGateScene::kAgeKey), 16);
    EXPECT_EQ(Game::getSession(), 1);
}

}  // namespace
}  // namespace consent_test
