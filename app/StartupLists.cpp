/*
 * Supplies fixed lists of asset names and paths; nothing is loaded here. Each function builds its
 * list in a local static on the first call and then returns a reference to that same vector, so a
 * caller can iterate it or keep the reference without copying. runPictures() is put together from
 * two of the other lists, while other overlaps, such as the wheel's, are written out twice and
 * have to be kept in step by hand.
 */
#include "app/StartupLists.h"

#include "app/GameFonts.h"

const std::vector<SkeletonToPreload>& startupSkeletons() {
    // The entries point at string literals, which last as long as the program, so a copied entry
    // never dangles. The folder keeps its closing slash because SpaceDirector's paths are joined
    // as folder + scale folder + name. The name is the cache key and need not resemble the folder:
    // "goal" comes from spine/basket_target/. It has to be unique here, since the first skeleton
    // preloaded under a name wins.
    static const std::vector<SkeletonToPreload> skeletons = {
        {"spine/basket_effect/", "hup_effects"},
        {"spine/wall_bounce/", "wall_effects"},
        {"spine/confeti/", "confeti"},
        {"spine/logo/", "logo"},
        {"spine/finger/", "tutorial"},
        {"spine/basket_target/", "goal"},
        {"spine/challenge_balls/", "balls"},
        {"spine/settings_toggle/", "toggle"},
        {"spine/pinata_explosion/", "piniata_explosion"},
        {"spine/pinata_hit/", "piniata_effect"},
        {"spine/pinata_stars/", "blinking_stars"},
        {"spine/stars_positions/", "star_coin_positions"},
        {"spine/challenges_select_button/", "challenges_buton"},
    };
    return skeletons;
}

const std::vector<std::string>& startupSounds() {
    // Bare names with no folder or extension, unlike the picture lists. Numbered variants are
    // entries of their own, so a new variant of a sound is loaded ahead only once it is added
    // here.
    static const std::vector<std::string> sounds = {
        "ev_shop_popup_unlocked_appear", "ev_shop_popup_appear", "ev_collision_net_0", "ev_collision_net_1",
        "ev_collision_net_2", "ev_gameover", "ev_fireball_release_1", "ev_release_low", "ev_fireball_release_2",
        "ev_release_mid", "ev_fireball_release_3", "ev_release_high", "burn_start", "burn_on_basket_touch",
        "ev_score_simple", "ev_score_bounce", "ev_logo", "ev_basket_spawn", "ev_ad_watched", "ev_confetti_melody",
        "confetti_burst_1", "confetti_burst_2", "ev_shop_select", "ev_shop_buy", "ev_shop_locked",
        "ev_chalenge_gameover", "ev_chalenge_lose_life", "ev_bounce_circle_1", "ev_bounce_circle_2",
        "ev_bounce_circle_3", "ev_bounce_circle_4", "ev_bounce_circle_5", "ev_wall_obstacle", "ev_star_multiplier_2",
        "ev_star_multiplier_3", "ev_star_multiplier_4", "ev_coin", "ev_coin_red", "ev_coin_purple", "ev_coin_green",
        "token_pop", "secret_mission_unlocked", "timer_buzz", "timer_1", "timer_2", "fortune_wheel_appear",
        "fortune_wheel_click", "ev_token_collect",
    };
    return sounds;
}

const std::vector<std::string>& firstScenePictures() {
    // The backdrop and basket paths are written out for one look, bricks_day and basket_0, and are
    // not worked out from the player's choice: a change of the starting look has to be repeated
    // here. The two spine pictures lie in the folders of the "logo" and "tutorial" skeletons of
    // startupSkeletons().
    static const std::vector<std::string> pictures = {
        // the backdrop and the basket of the starting look
        "bg_walls/bricks_day.png", "baskets/basket_0/net.png", "baskets/basket_0/hoop_1.png",
        "baskets/basket_0/hoop_2.png",
        // the skeletons the menu shows at once
        "spine/logo/logo.png", "spine/finger/hand.png",
        // the heads-up display and the menu
        "darkmode/icon1.png", "menu/button_leaderboards.png", "menu/button_settings.png", "pause/button_pause.png",
        "star_multiplier/notification.png", "star_multiplier/star.png", "star_multiplier/a01.png",
        "star_multiplier/a04.png", "star_multiplier/video_icon.png", "star_multiplier/clock.png", "star_45.png",
        "extra_lives.png", "token.png", "menubuttons/button.png", "menubuttons/challenges.png",
        "menubuttons/customize.png", "menubuttons/gift/active.png", "menubuttons/gift/inactive.png",
        "menubuttons/gift/inactive_white.png", "menubuttons/gift/star_icon.png", "menubuttons/menu_star_shop.png",
        // the ball's trail and sparks
        "tail.png", "circle_0_small.png"};
    return pictures;
}

const std::vector<std::string>& firstSceneFonts() {
    // The names come from GameFonts.h instead of being spelled out again, so a font changed there
    // is followed here.
    static const std::vector<std::string> fonts = {game_fonts::kBold, game_fonts::kRegular};
    return fonts;
}

const std::vector<std::string>& startupTextures() {
    // Neither path appears in another list of this file, so dropping one of those lists does not
    // concern these two.
    static const std::vector<std::string> textures = {"missionballs/button_exit_gray.png", "circle_big.png"};
    return textures;
}

const std::vector<std::string>& missionPopupPictures() {
    // runPictures() copies these entries, so a picture added here is also queued for a run.
    static const std::vector<std::string> pictures = {"missionballs/popup.png", "missionballs/popup_progress.png",
                                                      "missionballs/done.png", "missionballs/button_equip.png",
                                                      "secretballs_ui/notification.png"};
    return pictures;
}

const std::vector<std::string>& quitDialogPictures() {
    // No other list here names these paths, so the dialog's pictures can be held and let go
    // independently of a run's.
    static const std::vector<std::string> pictures = {"exit/popup.png", "exit/yes.png", "exit/no.png"};
    return pictures;
}

const std::vector<std::string>& continueOfferPictures() {
    static const std::vector<std::string> pictures = {
        "continue/continue.png",       "continue/continue_use_extra_life.png", "continue/continue_circle.png",
        "continue/continue_ring_1.png", "continue/continue_ring_2.png",         "continue/con tinue_ball.png"};
    return pictures;
}

const std::vector<std::string>& runPictures() {
    // An initialiser list cannot splice in another vector, so a lambda called on the spot
    // assembles the paths. It runs once, on the first call; later calls return the finished
    // vector. The result has 23 paths: 1 for the stuck ball, 6 for the continue offer, 11 written
    // out below and 5 for the missions.
    static const std::vector<std::string> pictures = [] {
        std::vector<std::string> paths = {"stuck_ball_button.png"};
        // begin() and end() come from two separate calls, which form a valid range only because
        // both return the same static vector; a function returning by value would break this. The
        // lists used here must not call runPictures() in turn: entering a static's initialisation
        // again while it is running is undefined behaviour.
        paths.insert(paths.end(), continueOfferPictures().begin(), continueOfferPictures().end());
        paths.insert(paths.end(), {
        // the game-over screen
        "gameover/restart.png", "gameover/button_fb.png", "gameover/button_rate.png", "gameover/button_instagram.png",
        "gameover/settings.png", "gameover/button_new_ball1.png", "gameover/button_video_2_vithout_coins.png",
        // the pause popup
        "pause/button_main_menu.png", "pause/button_customize.png", "pause/button_leaderboards.png",
        "pause/button_resume.png"});
        // the ball-mission popup after a run and the mission toast during it
        paths.insert(paths.end(), missionPopupPictures().begin(), missionPopupPictures().end());
        return paths;
    }();
    return pictures;
}

const std::vector<std::string>& challengeRunPictures() {
    // These four paths also stand in wheelPrizePictures(), so a picture let go for one list may
    // still be wanted for the other.
    static const std::vector<std::string> pictures = {"Challenges/popup_2.png", "Challenges/big_beams.png",
                                                      "Challenges/popups/orange.png", "baskets/gold/beams.png"};
    return pictures;
}

const std::vector<std::string>& customizePictures() {
    // Some names come close to those of runPictures(), such as
    // gameover/button_video_without_coins.png here and gameover/button_video_2_vithout_coins.png
    // there, but they are different paths. The two lists share none, so having a run's pictures
    // ready does not cover this screen.
    static const std::vector<std::string> pictures = [] {
        std::vector<std::string> paths = {
            "buttons/back.png", "shop/top_ornament_white.png", "gameover/button_video_without_coins.png",
            "gameover/button_video_disabled_without_coins.png", "fortune_wheel/fortune_wheel_button/Asset 8.png",
            "fortune_wheel/fortune_wheel_button/Asset 9.png", "fortune_wheel/fortune_wheel_button/Asset 10.png",
            "fortune_wheel/fortune_wheel_button/Asset 11.png", "star_45_blacknwhite.png", "themes_select/button.png",
            "themes_select/balls_icon.png", "themes_select/themes_icon.png", "themes_select/not_selected_theme.png",
            "themes_select/lock_icon.png", "themes_select/buy_button.png", "shop/shop_line.png",
            "missionballs/separator_no_line.png", "shop/selected_ball.png", "shop/locked_and_question_together.png",
            "shop/price_tag.png", "shop/price_tag_premium.png", "shop/video_ball.png", "shop/locked_ball_challenge.png",
            "missionballs/info_bg.png", "missionballs/info_without_bg.png", "missionballs/bg_without_i.png",
            "circle_0.png", "secretballs_ui/secret.png", "fortune_wheel/locked_fortune.png"};
        return paths;
    }();
    return pictures;
}

const std::vector<std::string>& wheelPictures() {
    // Nine paths: the five of the disc, which wheelDiscPictures() names again, and four that are
    // not part of it (free, arrow, spin and key).
    static const std::vector<std::string> pictures = {
        "fortune_wheel/free.png", "fortune_wheel/circle.png", "fortune_wheel/circles/01.png",
        "fortune_wheel/circles/02.png", "fortune_wheel/circles/03.png", "fortune_wheel/circles/04.png",
        "fortune_wheel/arrow.png", "fortune_wheel/spin.png", "Challenges/Selection/key.png"};
    return pictures;
}

const std::vector<std::string>& wheelDiscPictures() {
    // These strings must match their entries in wheelPictures() exactly. Nothing in the code ties
    // the two lists, so a disc picture renamed or added in one has to be changed in the other.
    static const std::vector<std::string> pictures = {"fortune_wheel/circle.png", "fortune_wheel/circles/01.png",
                                                      "fortune_wheel/circles/02.png", "fortune_wheel/circles/03.png",
                                                      "fortune_wheel/circles/04.png"};
    return pictures;
}

const std::vector<std::string>& wheelPrizePictures() {
    // challengeRunPictures() plus the line of lights.
    static const std::vector<std::string> pictures = {
        "Challenges/popup_2.png", "Challenges/big_beams.png", "fortune_wheel/line_of_lights.png",
        "Challenges/popups/orange.png", "baskets/gold/beams.png"};
    return pictures;
}

const std::vector<std::string>& challengeStartPictures() {
    // Only part of the gold basket: its beams.png is listed with challengeRunPictures() and not
    // here.
    static const std::vector<std::string> pictures = {"Challenges/popups/popup.png", "baskets/gold/net.png",
                                                      "baskets/gold/blikas.png"};
    return pictures;
}
