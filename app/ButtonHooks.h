#pragma once
// What every button of the game takes from it: the click sound (played on a release inside when
// sound effects are on) and the font scale of the screen for its default label. Launch installs
// them before the first screen is made.
void installButtonHooks();
