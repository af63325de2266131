#pragma once

#include "common/analytics/PurchaseType.h"

#include <string>

namespace Korvanel::Common::Analytics::API {

// A completed in-app purchase, as reported to analytics.
struct Purchase {
    std::string TransactionId;
    std::string ProductId;
    PurchaseType Type = PurchaseType::Consumable;
    std::string Title;
    std::string SourceId;
    // In the currency's units, e.g. 0.99.
    double Price = 0.0;
    std::string Currency;

    // "[Purchase: TransactionId=..., ProductId=..., Type=Consumable, Title=..., SourceId=...,
    // Price=0.99, Currency=EUR]".
    [[nodiscard]] std::string ToString() const;
};

} // namespace Korvanel::Common::Analytics::API
