/*
 * Stateless helpers for a rewarded-video button whose owner keeps the active flag. The owner
 * passes that flag to wanted_state(), stores the answer and hands it to show(), along with the
 * counter that add_bonus_counter() made earlier.
 */
#include "shop/VideoRewardButton.h"

#include "app/AdManager.h"
#include "engine/render/Sprite.h"
#include "screens/CoinsAmmountSprite.h"
#include "widgets/ZQButton.h"

namespace video_reward_button {

bool wanted_state(int mode, bool current) {
    switch (mode) {
        case 1: return true;
        case 0: return false;
        // The ad service is asked in this mode alone; the other modes never reach it.
        case -1: return AdManager::getInstance()->is_available_VideoAd();
        default: return current;
    }
}

CoinsAmmountSprite* add_bonus_counter(ZQButton* button) {
    if (!button) return nullptr;
    engine::Sprite* content = button->getContentSprite();
    const engine::Size size = content->getContentSize();
    // Sizes come from the content sprite, the counter's parent: a picture 200 by 100 gets a
    // counter 60 high centred at (135, 55).
    CoinsAmmountSprite* counter = CoinsAmmountSprite::createWithHeight(0.6f * size.height);
    if (!counter) return nullptr;
    counter->setActive(false);
    counter->prefix = "+";
    counter->setAnchorPoint({0.5f, 0.5f});
    counter->setPosition(0.675f * size.width, 0.55f * size.height);
    counter->setLabelOnRight(false);
    counter->setCoins(kBonusCoins, false);
    counter->color_white();
    content->addChild(counter);
    return counter;
}

void show(ZQButton* button, CoinsAmmountSprite* bonus, bool active) {
    // Button and counter are handled separately, so a missing one doesn't stop the other from
    // changing.
    if (button) {
        button->setActive(active);
        button->getContentSprite()->setTexture(active ? kActivePicture : kInactivePicture);
    }
    if (!bonus) return;
    if (active)
        bonus->color_colorfull();
    else
        bonus->color_black_n_white();
}

}  // namespace video_reward_button
