/*
 * Answers questions about the desktop and passes requests on to the browser, a message box or a
 * vibration handler. Replaceable handlers and the window live in globals behind one mutex. Each
 * request copies what it needs under the lock and calls it after unlocking, so a handler may
 * itself call a setter without deadlock. Addresses are checked before any process is started.
 */
#include "engine/services/Device.h"

#include <SDL.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <thread>

#include "engine/core/Log.h"

extern char** environ;

namespace engine {

namespace {

// Guards the four globals below.
std::mutex g_mutex;
Device::Spawner g_spawner;
Device::MessageBoxHandler g_messageBox;
std::function<void(float)> g_vibrate;
SDL_Window* g_window = nullptr;

// Starts the program without a shell and reaps it in the background, so no zombie is left.
bool spawnDetached(const std::vector<std::string>& args) {
    // The pointers refer to the strings in args, which outlive the call; the list must end with a
    // null pointer.
    std::vector<char*> argv;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    // Looks the program up in PATH and returns the error number itself instead of setting errno.
    int err = ::posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ);
    if (err != 0) {
        ENGINE_LOG_WARN("cannot start %s: %s", argv[0], std::strerror(err));
        return false;
    }
    std::thread([pid] {
        int status = 0;
        ::waitpid(pid, &status, 0);
    }).detach();
    // True says that the process started; its exit status is reaped and not reported.
    return true;
}

// The prefix must be in lower case, since only the characters of s are folded.
bool startsWithNoCase(const std::string& s, const char* prefix) {
    size_t n = std::strlen(prefix);
    if (s.size() < n) return false;
    for (size_t i = 0; i < n; ++i)
        if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
    return true;
}

// "fr_FR.UTF-8" -> "fr"; "" when the value names no language.
std::string languageOf(const char* value) {
    std::string code;
    for (const char* p = value; *p && *p != '_' && *p != '-' && *p != '.' && *p != '@'; ++p) {
        if (!std::isalpha(static_cast<unsigned char>(*p))) return {};
        code += static_cast<char>(std::tolower(static_cast<unsigned char>(*p)));
    }
    // The length test turns "C.UTF-8" (code "c") and "POSIX" (five letters) into "no language".
    return code.size() == 2 || code.size() == 3 ? code : std::string();
}

}  // namespace

std::string Device::getCurrentLanguageCode() {
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(var);
        // An empty variable counts as unset. The first non-empty one decides: with LC_ALL=C and
        // LANG=fr_FR the answer is "en".
        if (!value || !*value) continue;
        std::string code = languageOf(value);
        return code.empty() ? "en" : code;
    }
    return "en";
}

void Device::vibrate(float seconds) {
    ENGINE_LOG_DEBUG("vibrate %.2f s", seconds);
    std::function<void(float)> handler;
    {
        std::lock_guard lock(g_mutex);
        handler = g_vibrate;
    }
    if (handler) handler(seconds);
}

void Device::setVibrateHandler(std::function<void(float)> handler) {
    std::lock_guard lock(g_mutex);
    g_vibrate = std::move(handler);
}

bool Device::isOpenableURL(const std::string& url) {
    // Index of the first character after "://": 8 for https, 7 for http. The size test must come
    // before that character is read.
    size_t schemeEnd = 0;
    if (startsWithNoCase(url, "https://")) schemeEnd = 8;
    else if (startsWithNoCase(url, "http://")) schemeEnd = 7;
    else return false;
    if (url.size() == schemeEnd || url[schemeEnd] == '/') return false;  // no host
    // The unsigned type matters: bytes from 0x80 up would be negative as signed char and be
    // refused as control characters.
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7f) return false;  // blanks and control characters
    return true;
}

bool Device::openURL(const std::string& url) {
    if (!isOpenableURL(url)) {
        ENGINE_LOG_WARN("refused to open a non-web address");
        return false;
    }
    Spawner spawner;
    {
        std::lock_guard lock(g_mutex);
        spawner = g_spawner;
    }
    // The address is one argument of its own, so characters such as & or ; have no special meaning
    // on the way.
    const std::vector<std::string> argv = {"xdg-open", url};
    return spawner ? spawner(argv) : spawnDetached(argv);
}

void Device::setSpawner(Spawner spawner) {
    std::lock_guard lock(g_mutex);
    g_spawner = std::move(spawner);
}

void Device::messageBox(const std::string& message, const std::string& title) {
    MessageBoxHandler handler;
    SDL_Window* window = nullptr;
    {
        std::lock_guard lock(g_mutex);
        handler = g_messageBox;
        window = g_window;
    }
    if (handler) {
        handler(message, title);
        return;
    }
    // Without a window, or when SDL cannot show the box, the text goes to the log instead.
    if (window && SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), message.c_str(), window) == 0)
        return;
    ENGINE_LOG_WARN("%s: %s", title.c_str(), message.c_str());
}

// Just the pointer is kept, so pass nullptr before the window is destroyed.
void Device::setMessageBoxWindow(SDL_Window* window) {
    std::lock_guard lock(g_mutex);
    g_window = window;
}

void Device::setMessageBoxHandler(MessageBoxHandler handler) {
    std::lock_guard lock(g_mutex);
    g_messageBox = std::move(handler);
}

}  // namespace engine
