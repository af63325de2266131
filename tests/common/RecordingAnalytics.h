/*
 * Records analytics reports as plain text, so that a test can compare a whole run of them with a
 * list of strings. Each kind of report adds one entry to the same list, which keeps their order
 * across kinds. Screens and tags are marked by a leading word.
 */
#pragma once

#include "common/analytics/IAnalytics.h"

#include <string>
#include <variant>
#include <vector>

namespace Quillory::Testing {

// Keeps each event as one line: its name, then "name=value" for each parameter in order
// ("PromptedFeedback Positive=true Negative=false").
class RecordingAnalytics final : public Korvanel::Common::Analytics::API::IAnalytics {
public:
    std::vector<std::string> events;

    void LogEvent(std::string_view eventId) override { events.emplace_back(eventId); }
    void LogEvent(std::string_view eventId, const Korvanel::Common::Analytics::API::EventData& eventData) override
    {
        std::string line(eventId);
        for (const auto& [name, value] : eventData) {
            line += " " + name + "=";
            // The bool branch has to come before the numeric one, because to_string would turn
            // true into 1. A floating-point value gets six decimals, so 1.5 is recorded as
            // 1.500000.
            std::visit(
                [&line](const auto& v) {
                    using T = std::decay_t<decltype(v)>;
                    if constexpr (std::is_same_v<T, bool>)
                        line += v ? "true" : "false";
                    else if constexpr (std::is_same_v<T, std::string>)
                        line += v;
                    else
                        line += std::to_string(v);
                },
                value);
        }
        events.push_back(line);
    }
    // None of the purchase's details are kept, so a test can only see that one was logged and
    // when.
    void LogPurchase(const Korvanel::Common::Analytics::API::Purchase&) override { events.emplace_back("purchase"); }
    void LogScreen(std::string_view screenId) override { events.push_back("screen " + std::string(screenId)); }
    void SetUserTag(std::string_view tagId, std::string_view value) override
    {
        events.push_back("tag " + std::string(tagId) + "=" + std::string(value));
    }
};

} // namespace Quillory::Testing
