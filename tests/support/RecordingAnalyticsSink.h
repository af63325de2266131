#pragma once

#include "engine/platform/IAnalyticsSink.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// Keeps every event it is given, in order, for tests to read.
class RecordingAnalyticsSink final : public IAnalyticsSink {
public:
    struct Event {
        std::string name;
        AnalyticsParameters parameters;
    };

    void LogCustomEvent(std::string_view name, const AnalyticsParameters& parameters) override
    {
        events.push_back(Event { std::string(name), parameters });
    }

    [[nodiscard]] const std::vector<Event>& Events() const { return events; }
    void Clear() { events.clear(); }

private:
    std::vector<Event> events;
};

} // namespace Engine
