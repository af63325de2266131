#pragma once

#include "engine/core/Log.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// Keeps every line logged while it is alive, for tests to read; restores the previous
// sink when it goes.
class CapturingLogSink final : public ILogSink {
public:
    struct Line {
        LogLevel level;
        std::string message;
    };

    CapturingLogSink();
    ~CapturingLogSink() override;
    CapturingLogSink(const CapturingLogSink&) = delete;
    CapturingLogSink& operator=(const CapturingLogSink&) = delete;

    void Write(LogLevel level, std::string_view message) override;

    [[nodiscard]] const std::vector<Line>& Lines() const { return lines; }
    [[nodiscard]] std::size_t Count(LogLevel level) const;
    // Whether some line of `level` contains `text`.
    [[nodiscard]] bool Contains(LogLevel level, std::string_view text) const;
    void Clear() { lines.clear(); }

private:
    std::vector<Line> lines;
    ILogSink* previous;
};

} // namespace Engine
