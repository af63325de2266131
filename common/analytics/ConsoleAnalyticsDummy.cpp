/*
 * Formats each report as a single line of text and passes it to Write, which adds the shared
 * prefix and logs it at info level.
 */
#include "common/analytics/ConsoleAnalyticsDummy.h"

#include "common/analytics/AnalyticsValueText.h"
#include "engine/core/Log.h"

namespace Korvanel::Common::Analytics::Console::Impl {

namespace {

void Write(const std::string& line)
{
    Engine::Log::Info("[Analytics] " + line);
}

} // namespace

void ConsoleAnalyticsDummy::LogEvent(std::string_view eventId, const API::EventData& eventData)
{
    std::string parameters;
    for (const auto& [name, value] : eventData) {
        // Testing the text built so far is enough to spot the first parameter: each one adds at
        // least its colon, so the text is no longer empty after it, even with an empty name and
        // value.
        if (!parameters.empty())
            parameters += ", ";
        parameters += name + ":" + AnalyticsValueText(value);
    }
    Write(std::string(eventId) + " (" + parameters + ")");
}

void ConsoleAnalyticsDummy::LogPurchase(const API::Purchase& purchase)
{
    Write("Purchase:" + purchase.ToString());
}

void ConsoleAnalyticsDummy::LogScreen(std::string_view screenId)
{
    Write("Screen:" + std::string(screenId));
}

void ConsoleAnalyticsDummy::SetUserTag(std::string_view tagId, std::string_view value)
{
    Write("UserTag:" + std::string(tagId) + " (" + std::string(value) + ")");
}

} // namespace Korvanel::Common::Analytics::Console::Impl
