#pragma once
// The heads-up layer of the game scene: leaderboards and night-mode buttons in the top row, the
// star-multiplier badge, the best-score labels shown after a run, the layout of the scene's three
// counters and, in a challenge run, the challenge header (pause button, title, goal progress and
// the lives row, the countdown or the value read-out by challenge kind).
//
// It keeps no game state: every number is read from Game and Challenges or handed in by the
// scene. It never claims a touch; its buttons have their own listeners.
#include <vector>

#include "challenges/ChallengeTypes.h"
#include "scene/GameLayer.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

class ChallengeHeaderTimer;
class CoinsAmmountSprite;
class StarMultiplierHeader;
class ZQButton;

class HudLayer : public GameLayer {
public:
    static HudLayer* create();
    bool init() override;
    bool onTouchBegan(engine::Touch*, engine::Event*) override { return false; }

    void refrsh_dark_mode_button();
    void refresh_ui();

    // Show a counter's value (the stored total when below 1) and pin it to the right edge; a
    // positive delay defers both.
    void refresh_coins(float delay, int value);
    void refresh_tokens(float delay, int value);
    void refresh_extra_lives(float delay, int value);

    void top_labels_show(bool animated);
    void top_labels_hide();
    void animate_onGameStart();
    void animate_onGameEnd(bool) { top_labels_show(true); }
    void didActivateStarsMultiplier();
    // Stops the badge's once-a-second refresh and hides it (challenge runs, end of a run).
    void stop_multiplier_badge();

    void add_challenges_header();
    void refreshChallengeLives(int lives);
    void refreshChallengeLivesAfterContinue();
    void refreshChallengeProgress(int done, int total);
    void refreshChallengeHeader(int value);
    void pause_hud();
    void resume_hud();

    // The scene's counters, which it creates and owns.
    CoinsAmmountSprite* coinsSprite = nullptr;
    CoinsAmmountSprite* tokensSprite = nullptr;
    CoinsAmmountSprite* extraLivesSprite = nullptr;
    CHALLENGE_TYPE challenge_type = static_cast<CHALLENGE_TYPE>(-1);

    ZQButton* getLeaderboardsButton() const { return leaderboardsButton; }
    ZQButton* getDarkModeButton() const { return darkModeButton; }
    ZQButton* getChallengePauseButton() const { return pauseButton; }
    StarMultiplierHeader* getStarMultiplierHeader() const { return multiplierHeader; }
    ChallengeHeaderTimer* getChallengeTimer() const { return timer; }
    engine::Sprite* getChallengeHeaderBar() const { return headerBar; }
    engine::Label* getChallengeTitleLabel() const { return titleLabel_; }
    engine::Label* getChallengeProgressLabel() const { return progressLabel; }
    engine::Label* getChallengeValueLabel() const { return valueLabel; }
    engine::Sprite* getChallengeValueIcon() const { return valueIcon; }
    engine::Sprite* getLivesRow() const { return livesRow; }
    const std::vector<engine::Sprite*>& getLifeIcons() const { return lifeIcons; }
    engine::Label* getBestScoreTitleLabel() const { return bestTitleLabel; }
    engine::Label* getBestScoreLabel() const { return bestScoreLabel; }

private:
    void refresh_counter(CoinsAmmountSprite* counter, float delay, int value, int (*storedTotal)());
    void ensure_top_labels();
    void add_value_readout(const char* icon, float iconHeight, bool leftAligned, float h);
    void align_value_readout();
    int current_requirement() const;

    ZQButton* leaderboardsButton = nullptr;
    ZQButton* darkModeButton = nullptr;
    engine::Sprite* headerBar = nullptr;
    engine::Label* titleLabel_ = nullptr;
    engine::Label* progressLabel = nullptr;
    engine::Label* valueLabel = nullptr;
    ChallengeHeaderTimer* timer = nullptr;
    engine::Sprite* livesRow = nullptr;
    engine::Sprite* valueIcon = nullptr;
    int livesCount = 0;
    ZQButton* pauseButton = nullptr;
    StarMultiplierHeader* multiplierHeader = nullptr;
    std::vector<engine::Sprite*> lifeIcons;
    engine::Label* bestTitleLabel = nullptr;
    engine::Label* bestScoreLabel = nullptr;
};
