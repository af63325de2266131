#pragma once

#include <string_view>

namespace Engine {

enum class LogLevel { Information, Warning, Error };

// Where log lines go. The default writes to standard error.
class ILogSink {
public:
    virtual ~ILogSink() = default;
    virtual void Write(LogLevel level, std::string_view message) = 0;
};

// The game's log, with the three levels the framework services use. Messages are plain
// texts; formatting is the caller's.
class Log {
public:
    static void Info(std::string_view message) { Write(LogLevel::Information, message); }
    static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
    static void Error(std::string_view message) { Write(LogLevel::Error, message); }
    static void Write(LogLevel level, std::string_view message);

    // Routes every later line to `sink` (not owned); nullptr restores standard error.
    // Returns the sink that was in place, so a scope can put it back.
    static ILogSink* SetSink(ILogSink* sink);

    static std::string_view LevelName(LogLevel level);
};

} // namespace Engine
