#pragma once
// Engine log: levelled. By default info, warnings and errors are printed: info is for the few lines
// a run is meant to show (the game's own, the stand-in leaderboard screen); the engine's chatter is
// at debug level.
#include <cstdarg>

namespace engine {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3, Silent = 4 };

void setLogLevel(LogLevel level);
LogLevel logLevel();

void logMessage(LogLevel level, const char* fmt, ...) __attribute__((format(printf, 2, 3)));

#define ENGINE_LOG_DEBUG(...) ::engine::logMessage(::engine::LogLevel::Debug, __VA_ARGS__)
#define ENGINE_LOG_INFO(...) ::engine::logMessage(::engine::LogLevel::Info, __VA_ARGS__)
#define ENGINE_LOG_WARN(...) ::engine::logMessage(::engine::LogLevel::Warning, __VA_ARGS__)
#define ENGINE_LOG_ERROR(...) ::engine::logMessage(::engine::LogLevel::Error, __VA_ARGS__)

}  // namespace engine
