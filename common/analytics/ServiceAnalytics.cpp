/*
 * Sends reports to an analytics sink as custom events with reshaped names. Purchases, screens and
 * user tags are first turned into ordinary events, so they all go through LogEvent. An exception
 * raised inside that method ends in an error log line, and the event is lost rather than the
 * caller interrupted.
 */
#include "common/analytics/ServiceAnalytics.h"

#include "common/utils/StringExtensions.h"
#include "engine/core/Log.h"
#include "engine/platform/AnalyticsSink.h"

#include <exception>
#include <stdexcept>

namespace Korvanel::Common::Analytics::Service::Impl {

using Utils::StringExtensions;

std::string ServiceAnalytics::ShapeEventName(std::string_view eventId)
{
    return StringExtensions::FirstCharacterToLower(std::string(eventId));
}

std::string ServiceAnalytics::ShapeParameterName(std::string_view name)
{
    // Dots go before the case conversion, which therefore sees "item.Id" as "itemId".
    std::string withoutDots;
    withoutDots.reserve(name.size());
    for (const char c : name) {
        if (c != '.')
            withoutDots.push_back(c);
    }
    return StringExtensions::PascalCaseOrCamelCaseToLowerSnakeCase(withoutDots);
}

void ServiceAnalytics::LogEvent(std::string_view eventId, const API::EventData& eventData)
{
    try {
        API::EventData shaped;
        shaped.reserve(eventData.size());
        for (const auto& [name, value] : eventData) {
            std::string shapedName = ShapeParameterName(name);
            // Different names can shape to the same one, as "item.id" and "itemid" do. The throw
            // is caught below, so the whole event is dropped, not just the second parameter.
            if (shaped.contains(shapedName))
                throw std::invalid_argument("two parameters are both sent as \"" + shapedName + "\"");
            shaped.set(shapedName, value);
        }
        // A sink of its own takes precedence; otherwise the current one is looked up anew for each
        // event.
        Engine::IAnalyticsSink& target = sink != nullptr ? *sink : Engine::AnalyticsSink::Current();
        target.LogCustomEvent(ShapeEventName(eventId), shaped);
    } catch (const std::exception& e) {
        Engine::Log::Error("Analytics event \"" + std::string(eventId) + "\" dropped: " + e.what());
    } catch (...) {
        Engine::Log::Error("Analytics event \"" + std::string(eventId) + "\" dropped: unknown error");
    }
}

void ServiceAnalytics::LogPurchase(const API::Purchase& purchase)
{
    // Only the product and source ids are sent; price, currency and transaction id stay out.
    LogEvent("transaction.completed", API::MakeEventData({ { "productId", purchase.ProductId }, { "sourceId", purchase.SourceId } }));
}

void ServiceAnalytics::LogScreen(std::string_view screenId)
{
    // The id is lowered here because LogEvent changes only the first character of the full name,
    // which is the prefix's.
    LogEvent("screen." + StringExtensions::FirstCharacterToLower(std::string(screenId)), API::EventData {});
}

void ServiceAnalytics::SetUserTag(std::string_view tagId, std::string_view value)
{
    LogEvent("tag." + StringExtensions::FirstCharacterToLower(std::string(tagId)),
        API::MakeEventData({ { "value", std::string(value) } }));
}

} // namespace Korvanel::Common::Analytics::Service::Impl
