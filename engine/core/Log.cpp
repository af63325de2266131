/*
 * Passes each log line to one shared sink pointer, which starts at a built-in sink that prints to
 * standard error and never becomes null.
 */
#include "engine/core/Log.h"

#include <cstdio>

namespace Engine {

namespace {

class StandardErrorSink final : public ILogSink {
public:
    void Write(LogLevel level, std::string_view message) override
    {
        const std::string_view name = Log::LevelName(level);
        // A string_view need not end in a zero byte, so its length goes along as an int precision.
        std::fprintf(stderr, "[%.*s] %.*s\n", static_cast<int>(name.size()), name.data(),
            static_cast<int>(message.size()), message.data());
    }
};

StandardErrorSink standardError;
ILogSink* current = &standardError;

} // namespace

void Log::Write(LogLevel level, std::string_view message)
{
    current->Write(level, message);
}

ILogSink* Log::SetSink(ILogSink* sink)
{
    // The built-in sink is reported as nullptr, which SetSink takes to restore it.
    ILogSink* previous = current == &standardError ? nullptr : current;
    current = sink != nullptr ? sink : &standardError;
    return previous;
}

std::string_view Log::LevelName(LogLevel level)
{
    switch (level) {
    case LogLevel::Information:
        return "info";
    case LogLevel::Warning:
        return "warning";
    case LogLevel::Error:
        return "error";
    }
    return "?";
}

} // namespace Engine
