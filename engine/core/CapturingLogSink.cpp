/*
 * Installs itself as the log's sink on construction, so messages logged from then on pile up in
 * order for the counting and searching methods.
 */
#include "engine/core/CapturingLogSink.h"

namespace Engine {

CapturingLogSink::CapturingLogSink()
    : previous(Log::SetSink(this))
{
}

CapturingLogSink::~CapturingLogSink()
{
    // Sinks must go in reverse order of creation, as each puts back the one it replaced.
    Log::SetSink(previous);
}

void CapturingLogSink::Write(LogLevel level, std::string_view message)
{
    // A view does not own its characters, so the text is copied.
    lines.push_back(Line { level, std::string(message) });
}

std::size_t CapturingLogSink::Count(LogLevel level) const
{
    std::size_t n = 0;
    for (const auto& line : lines)
        n += line.level == level ? 1 : 0;
    return n;
}

bool CapturingLogSink::Contains(LogLevel level, std::string_view text) const
{
    for (const auto& line : lines) {
        if (line.level == level && line.message.find(text) != std::string::npos)
            return true;
    }
    return false;
}

} // namespace Engine
