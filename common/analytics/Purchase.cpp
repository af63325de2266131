/*
 * Renders a purchase and its type as text for logs.
 */
#include "common/analytics/Purchase.h"

#include "common/analytics/AnalyticsValueText.h"

namespace Korvanel::Common::Analytics::API {

std::string ToString(PurchaseType type)
{
    switch (type) {
    case PurchaseType::Consumable: return "Consumable";
    case PurchaseType::NonConsumable: return "NonConsumable";
    case PurchaseType::Subscription: return "Subscription";
    }
    // Reached only by a number cast to the enum without a matching name, e.g. 7 gives "7".
    return std::to_string(static_cast<std::int32_t>(type));
}

std::string Purchase::ToString() const
{
    // The API:: qualifier is needed because the member ToString hides the free function.
    // AnalyticsValueText keeps a price of 0.99 as "0.99", where std::to_string would give
    // "0.990000".
    return "[Purchase: TransactionId=" + TransactionId + ", ProductId=" + ProductId + ", Type="
        + API::ToString(Type) + ", Title=" + Title + ", SourceId=" + SourceId + ", Price="
        + AnalyticsValueText(Engine::AnalyticsValue(Price)) + ", Currency=" + Currency + "]";
}

} // namespace Korvanel::Common::Analytics::API
