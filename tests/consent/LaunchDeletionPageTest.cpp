// The page shown at launch after an accepted deletion: what it shows of the stored page, which
// stored texts it refuses, and where its button leads.
#include <gtest/gtest.h>

#include "ConsentFixture.h"
#include "consent/AgeGateScene.h"
#include "consent/LaunchDeletionPage.h"
#include "engine/render/RichText.h"
#include "engine/render/Sprite.h"

namespace consent_test {
namespace {

// In the raw string the \n and \" stay JSON escapes for the parser to resolve. The link uses the
// service's own <link="..."> form, which the page has to turn into rich text markup.
constexpr const char* kFullPage =
    R"({"title":"Your data is gone","content":"We deleted it.\nSee <link=\"https://example.com/x\">here</link>.",)"
    R"("confirmText":"Start playing"})";

class LaunchDeletionPageTest : public ConsentTest {
protected:
    // A refused text gives null and leaves the director alone, so tests assert on the result
    // first.
    LaunchDeletionPage* show(const std::string& stored) {
        LaunchDeletionPage* page = LaunchDeletionPage::createScene(stored);
        if (page) director().runWithScene(page);
        return page;
    }
};

TEST_F(LaunchDeletionPageTest, ShowsIconTitleTextAndButtonOfTheStoredPage) {
    LaunchDeletionPage* page = show(kFullPage);
    ASSERT_NE(page, nullptr);
    // allNodes also counts hidden nodes, unlike findButton and findLabel, so a second sprite would
    // be noticed even if invisible.
    EXPECT_EQ(allNodes<engine::Sprite>(page).size(), 1u);  // the icon
    EXPECT_NE(findLabel(page, "Your data is gone"), nullptr);
    ASSERT_NE(findButton(page, "Start playing"), nullptr);
    auto texts = allNodes<engine::RichText>(page);
    ASSERT_EQ(texts.size(), 1u);
    // The line feed became a break and the service's link a link.
    EXPECT_EQ(texts[0]->getPlainText(), "We deleted it.\nSee here.");
    ASSERT_FALSE(texts[0]->getLinkBoxes().empty());
    EXPECT_EQ(texts[0]->getLinkBoxes()[0].url, "https://example.com/x");
}

TEST_F(LaunchDeletionPageTest, MembersOfAnotherTypeAreLeftOutButTheButtonStays) {
    // The number 7 is not turned into a title and false not into a label; a member of the wrong
    // type counts as absent, while the valid content beside it is still shown.
    LaunchDeletionPage* page = show(R"({"title":7,"content":"Text","confirmText":false})");
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(findLabel(page, "7"), nullptr);
    EXPECT_EQ(allNodes<engine::RichText>(page).size(), 1u);
    // No page can lock the player in: without a label the button says "Continue".
    EXPECT_NE(findButton(page, LaunchDeletionPage::kDefaultConfirmText), nullptr);
}

TEST_F(LaunchDeletionPageTest, OnlyAJsonObjectMakesAPage) {
    // The first three are valid JSON but not objects. The last is a complete object followed by
    // another, so parsing must not stop after the first value and accept it.
    for (const char* stored : {"null", "[]", "\"text\"", "{\"title\":", "not json", "", "{} {}"}) {
        SCOPED_TRACE(stored);
        EXPECT_EQ(LaunchDeletionPage::createScene(stored), nullptr);
    }
    // No member is required: an empty object still makes a page.
    EXPECT_NE(LaunchDeletionPage::createScene("{}"), nullptr);
}

TEST_F(LaunchDeletionPageTest, StoredPageCheckDeletesWhatCanNeverBeShown) {
    EXPECT_EQ(LaunchDeletionPage::createFromStoredPage(), nullptr);  // nothing stored

    settings().setStringForKey(LaunchDeletionPage::kStoredPageKey, "null");
    EXPECT_EQ(LaunchDeletionPage::createFromStoredPage(), nullptr);
    // A text that can't be shown is removed, or it would be tried and refused again at the next
    // launch.
    EXPECT_FALSE(settings().hasKey(LaunchDeletionPage::kStoredPageKey));

    settings().setStringForKey(LaunchDeletionPage::kStoredPageKey, kFullPage);
    EXPECT_NE(LaunchDeletionPage::createFromStoredPage(), nullptr);
    // Making the page does not use up the stored text, so a player who quits before tapping the
    // button sees it again.
    EXPECT_EQ(settings().getStringForKey(LaunchDeletionPage::kStoredPageKey), kFullPage);  // shown until confirmed
}

TEST_F(LaunchDeletionPageTest, ButtonForgetsThePageAndRoutesToTheAgeGateOrTheGame) {
    struct Case {
        bool consentCountry;
        int storedAge;
        int bestScore;
        bool ageGate;
    };
    // The age gate comes up only in a consent country with neither an age nor a best score stored.
    // An age of 16 or a score of 5 is enough to go straight to the game, as is being outside such
    // a country.
    for (const Case& c : {Case{true, 0, 0, true}, Case{true, 16, 0, false}, Case{true, 0, 5, false},
                          Case{false, 0, 0, false}}) {
        SCOPED_TRACE(testing::Message() << "country " << c.consentCountry << " age " << c.storedAge << " score "
                                        << c.bestScore);
        host.config().consentCountry = c.consentCountry;
        settings().setIntegerForKey(AgeGateScene::kAgeKey, c.storedAge);
        Game::setScore(c.bestScore, 0);
        settings().setStringForKey(LaunchDeletionPage::kStoredPageKey, kFullPage);
        // Both counts carry on from one case to the next, so the checks use differences.
        const int sessions = Game::getSession();
        const int games = gameScenesMade;

        LaunchDeletionPage* page = LaunchDeletionPage::createFromStoredPage();
        ASSERT_NE(page, nullptr);
        director().runWithScene(page);
        engine::ui::Button* button = findButton(page, "Start playing");
        ASSERT_NE(button, nullptr);
        tap(button);
        // No frame runs between the two taps. A second tap that got through would make the
        // differences below 2 instead of 1 in the cases that lead to the game.
        tap(button);  // a second tap changes nothing

        EXPECT_FALSE(settings().hasKey(LaunchDeletionPage::kStoredPageKey));
        EXPECT_EQ(dynamic_cast<AgeGateScene*>(director().getRunningScene()) != nullptr, c.ageGate);
        EXPECT_EQ(gameIsRunning(), !c.ageGate);
        EXPECT_EQ(gameScenesMade - games, c.ageGate ? 0 : 1);
        EXPECT_EQ(Game::getSession() - sessions, c.ageGate ? 0 : 1);
        director().reset();
    }
}

}  // namespace
}  // namespace consent_test
