// The free gift's way out: the one-more offer, its rewarded video, and the fade to the next scene.
#include "app/AdManager.h"
#include "app/Game.h"
#include "engine/core/Actions.h"
#include "engine/core/Director.h"
#include "rewards/FreeGiftContinue.h"
#include "rewards/FreeGiftScene.h"
#include "scene/GameScene.h"
#include "widgets/ZQButton.h"

namespace {

constexpr float kFade = 0.25f;
constexpr float kAfterVideo = 0.25f;

void replaceWithFade(engine::Scene* next) {
    if (next) engine::Director::getInstance().replaceSceneWithFade(next, kFade, Game::getReplaceSceneColor());
}

}  // namespace

void FreeGiftScene::leave_to_game() {
    if (leaving) return;  // the burst and the offer may both ask
    leaving = true;
    replaceWithFade(GameScene::createScene());
}

void FreeGiftScene::show_offer() {
    if (offerPopup) return;
    offerPopup = FreeGiftContinue::create();
    if (!offerPopup) {
        leave_to_game();
        return;
    }
    addChild(offerPopup, 999);
    offerPopup->prepare();
    offerPopup->getContinueButton()->setVoidTouchDownCallback([this] { didSelect_free_gift_continue_continue(); });
    offerPopup->getNoThanksButton()->setVoidTouchDownCallback([this] { didSelect_free_gift_continue_no_thanks(); });
    offerPopup->setTimeFinished([this] { didSelect_free_gift_continue_timefinished(); });
    offerPopup->animateOnEnter();
}

void FreeGiftScene::didSelect_free_gift_continue_continue() {
    if (offerPopup) {
        offerPopup->getContinueButton()->setActive(false);
        offerPopup->getNoThanksButton()->setActive(false);
        offerPopup->setVisible(false);
    }
    videoPending = true;
    AdManager::getInstance()->show_VideoAd(WATCH_VIDEO_TYPE_ONE_MORE_PINATA);
}

void FreeGiftScene::didSelect_free_gift_continue_no_thanks() { leave_to_game(); }

// While the video plays the ring's end waits for the video's outcome, which decides.
void FreeGiftScene::didSelect_free_gift_continue_timefinished() {
    if (!videoPending) leave_to_game();
}

void FreeGiftScene::ad_video_didchange_state(WATCH_VIDEO_TYPE type, WATCH_VIDEO_STATE state) {
    // A failed video (2) ends like one left unfinished, rather than leaving an empty scene.
    const bool earned = state == WATCH_VIDEO_STATE_REWARDED;
    const bool ended = earned || state == WATCH_VIDEO_STATE_NOT_FINISHED || state == WATCH_VIDEO_STATE_FAILED;
    if (!ended) return;
    if (type == WATCH_VIDEO_TYPE_ONE_MORE_PINATA) {
        videoPending = false;
        runAction(engine::Sequence::create(engine::DelayTime::create(kAfterVideo), engine::CallFunc::create([this, earned] {
            if (!offerPopup) return;
            if (!earned) {
                didSelect_free_gift_continue_no_thanks();
            } else if (!leaving) {
                leaving = true;
                replaceWithFade(FreeGiftScene::createScene(offerPopup->getOfferedPinata()));
            }
        })));
    }
    AdManager::getInstance()->fetch_VideoAd(WATCH_VIDEO_TYPE_GAMEOVER_COINS);
}
