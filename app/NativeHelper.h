#pragma once
// The game's bridge to the host activity: static methods called by name, one family per argument
// shape, and the four receivers of the host's later answers.
//
// A name the host has no method of that shape for is a missing method: nothing is called, the
// boolean query reads false and the string query reads "". Each receiver slot holds at most one
// function; storing one replaces (and destroys) the previous one. The host's answers reach the
// receivers on the main thread, in a later frame than the call that caused them, and find the
// receiver stored at that time. Main thread only; PlatformManager is the only caller.
#include <functional>
#include <string>

class NativeHelper {
public:
    using ShareCallback = std::function<void(bool finished)>;
    using HeyzapCallback = std::function<void(const char* name, int code)>;
    using NameCallback = std::function<void(const char* value)>;
    using NamePairCallback = std::function<void(const char* first, const char* second)>;

    NativeHelper() = delete;

    static void callFunc(const char* name);
    static void callFuncInt(const char* name, int value);
    static void callFuncStr(const char* name, const char* s1);
    static void callFuncStr(const char* name, const char* s1, const char* s2);
    static void callFuncStr(const char* name, const char* s1, const char* s2, const char* s3);
    static bool getBoolFromFunc(const char* name);
    static std::string getStringFromFunc(const char* name);

    // Local notifications: (text, delay in seconds, id) and cancel by id.
    static void show(const std::string& text, int delay, int id);
    static void cancel(int id);

    // Each stores the receiver before calling the method that may answer it.
    static void setHeyzapCallback(HeyzapCallback fn);
    static void callFuncForHeyzapWithCallback(const char* name, HeyzapCallback fn);
    static void setShareCallback(ShareCallback fn);
    static void callFuncShareCallback(const char* name, ShareCallback fn);
    static void callFuncWithCallback(const char* name, NameCallback fn);
    static void callFuncStrWithCallback2(const char* name, const char* s1, const char* s2,
                                         NamePairCallback fn);
    // Drops every stored receiver (and what it keeps alive): the host's answers reach nobody
    // until a receiver is stored again, as in a new process.
    static void forgetReceivers();
};
