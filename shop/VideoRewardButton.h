#pragma once
// The 25-coin rewarded-video button of the shop screens: a bright picture and a coloured coin
// while a rewarded video can be shown, a grey picture, a grey coin and no touch otherwise.
class CoinsAmmountSprite;
class ZQButton;

namespace video_reward_button {

constexpr const char* kActivePicture = "gameover/button_video_without_coins.png";
constexpr const char* kInactivePicture = "gameover/button_video_disabled_without_coins.png";
constexpr int kBonusCoins = 25;
// How often an inactive button looks for a video again.
constexpr float kRecheckInterval = 1.0f;

// The look a refresh mode asks for: 1 active, 0 inactive, -1 whether a rewarded video is
// available now. Any other mode leaves `current` as it is.
bool wanted_state(int mode, bool current);

// The white "+25" coin counter inside the button's picture, added to it; none without a button.
CoinsAmmountSprite* add_bonus_counter(ZQButton* button);

// Gives the button (and its bonus counter, when there is one) the active or inactive look.
void show(ZQButton* button, CoinsAmmountSprite* bonus, bool active);

}  // namespace video_reward_button
