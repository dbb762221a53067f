#include "app/NativeHelper.h"

#include <utility>

#include "platform/HostActivity.h"
#include "platform/HostMethods.h"
#include "platform/NativeCallbacks.h"

namespace {

struct Receivers {
    NativeHelper::ShareCallback shareCallback;
    NativeHelper::HeyzapCallback callBackForHeyzap;
    NativeHelper::NameCallback lastcallBack;
    NativeHelper::NamePairCallback lastcallBackKey;
};

Receivers& receivers() {
    static Receivers slots;
    return slots;
}

// Calls the receiver in `slot` through a copy, so that a receiver may replace itself while it runs.
template <typename Fn, typename... Args>
void answer(Fn Receivers::*slot, Args... args) {
    Fn receiver = receivers().*slot;
    if (receiver) receiver(args...);
}

// Points the host's answers at the slots above. Done whenever a receiver is stored, so the
// answers find their way even after someone else set the host's receivers.
void connect() {
    platform::setNativeCallbacks({
        [](bool finished) { answer(&Receivers::shareCallback, finished); },
        [](const std::string& name, int code) { answer(&Receivers::callBackForHeyzap, name.c_str(), code); },
        [](const std::string& value) { answer(&Receivers::lastcallBack, value.c_str()); },
        [](const std::string& first, const std::string& second) {
            answer(&Receivers::lastcallBackKey, first.c_str(), second.c_str());
        },
    });
}

template <typename Fn>
void store(Fn Receivers::*slot, Fn fn) {
    // The previous receiver is destroyed after the slot holds the new one.
    Fn previous = std::exchange(receivers().*slot, std::move(fn));
    connect();
}

std::string text(const char* s) { return s ? s : ""; }

platform::HostActivity& host() { return platform::HostActivity::current(); }

}  // namespace

void NativeHelper::callFunc(const char* name) { platform::callHostVoid(host(), text(name)); }

void NativeHelper::callFuncInt(const char* name, int value) {
    platform::callHostInt(host(), text(name), value);
}

// The host has no method that takes one or three strings: these always find it missing.
void NativeHelper::callFuncStr(const char*, const char*) {}
void NativeHelper::callFuncStr(const char*, const char*, const char*, const char*) {}

void NativeHelper::callFuncStr(const char* name, const char* s1, const char* s2) {
    platform::callHostStrings(host(), text(name), text(s1), text(s2));
}

bool NativeHelper::getBoolFromFunc(const char* name) { return platform::callHostBool(host(), text(name)); }

std::string NativeHelper::getStringFromFunc(const char* name) {
    return platform::callHostString(host(), text(name));
}

void NativeHelper::show(const std::string& text, int delay, int id) {
    host().showLocalNotification(text, delay, id);
}

void NativeHelper::cancel(int id) { platform::callHostInt(host(), "cancelLocalNotification", id); }

void NativeHelper::forgetReceivers() {
    Receivers previous = std::exchange(receivers(), Receivers{});  // destroyed after the slots are empty
}

void NativeHelper::setHeyzapCallback(HeyzapCallback fn) { store(&Receivers::callBackForHeyzap, std::move(fn)); }

void NativeHelper::callFuncForHeyzapWithCallback(const char* name, HeyzapCallback fn) {
    setHeyzapCallback(std::move(fn));
    callFunc(name);
}

void NativeHelper::setShareCallback(ShareCallback fn) { store(&Receivers::shareCallback, std::move(fn)); }

void NativeHelper::callFuncShareCallback(const char* name, ShareCallback fn) {
    setShareCallback(std::move(fn));
    callFunc(name);
}

void NativeHelper::callFuncWithCallback(const char* name, NameCallback fn) {
    store(&Receivers::lastcallBack, std::move(fn));
    callFunc(name);
}

void NativeHelper::callFuncStrWithCallback2(const char* name, const char* s1, const char* s2,
                                            NamePairCallback fn) {
    store(&Receivers::lastcallBackKey, std::move(fn));
    callFuncStr(name, s1, s2);
}
