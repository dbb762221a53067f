#pragma once
// Facts about the device and the few things the game asks of it.
#include <functional>
#include <string>
#include <vector>

struct SDL_Window;

namespace engine {

class Device {
public:
    // ISO 639 code in lower case from LC_ALL, LC_MESSAGES or LANG (the first one set); "en" when
    // none names a language ("C", "POSIX", or anything that is not 2 or 3 letters).
    static std::string getCurrentLanguageCode();

    // No vibration motor on a desktop: logged, and passed to the handler when one is set.
    static void vibrate(float seconds);
    static void setVibrateHandler(std::function<void(float seconds)> handler);

    // Opens an http or https address in the desktop's browser through `xdg-open`, started directly
    // with an argument vector (no shell). Any other address is refused: false.
    static bool openURL(const std::string& url);
    static bool isOpenableURL(const std::string& url);
    // Replaces the process start used by openURL (tests check the argument vector with it).
    // The spawner returns whether the process started; nullptr restores the real one.
    using Spawner = std::function<bool(const std::vector<std::string>& argv)>;
    static void setSpawner(Spawner spawner);

    // A simple message box over the game window once one is set, else a log line.
    static void messageBox(const std::string& message, const std::string& title);
    static void setMessageBoxWindow(SDL_Window* window);
    using MessageBoxHandler = std::function<void(const std::string& message, const std::string& title)>;
    static void setMessageBoxHandler(MessageBoxHandler handler);  // nullptr: the default above
};

}  // namespace engine
