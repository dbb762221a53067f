// The menu's gift button: the free-gift scene, once the gift's cooldown has run out on world time.
#include "app/Game.h"
#include "engine/core/Director.h"
#include "rewards/FreeGiftScene.h"
#include "rewards/Gift.h"
#include "scene/GameScene.h"
#include "zq/ZQWorldTime.h"

void GameScene::didSelect_menu_gift() {
    const int cooldown = Gift::get_gift_cooldown();
    // Without a confirmed world time the validation starts a sync or asks for the connection.
    if (!ZQWorldTime::passed_timer_validation(Gift::kTimerKey, cooldown, true)) return;
    if (ZQWorldTime::get_timer_state(Gift::kTimerKey, cooldown) != TIMER_STATE_READY) return;
    if (engine::Scene* gift = FreeGiftScene::createScene(PINATA_BY_GIFT_ORDER))
        engine::Director::getInstance().replaceSceneWithFade(gift, kFadeDuration, Game::getReplaceSceneColor());
}
