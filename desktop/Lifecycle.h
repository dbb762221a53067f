#pragma once
// The host's side of the application's life: launch, background and foreground (each reported
// once per change, whatever number of window events caused it), and a clean end.
namespace desktop {

class Lifecycle {
public:
    // The game's launch hook when an application object exists; false when there is none.
    bool launchApplication();
    void enterBackground();
    void enterForeground();
    bool inBackground() const { return background_; }
    // Ends every scene and writes the stores through to disk. False when a store could not be
    // written: what it held since its last good write is lost.
    bool shutdown();

private:
    bool background_ = false;
};

}  // namespace desktop
