/*
 * Gives ZQButton a click-sound path read once, here, and two callbacks that ask the directors
 * afresh at each call.
 */
#include "app/ButtonHooks.h"

#include "app/SoundDirector.h"
#include "app/SpaceDirector.h"
#include "widgets/ZQButton.h"

void installButtonHooks() {
    ZQButton::setHooks({
        SoundDirector::getInstance()->getSoundPath(gSound_button_click),
        [] { return SoundDirector::getInstance()->is_sound_effects_enabled(); },
        [](float size) { return SpaceDirector::getInstance()->getScaledFontSize(size); },
    });
}
