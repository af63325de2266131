/*
 * Implements the banner's input port with empty bodies, so that callers can start, stop and
 * register it like a real one.
 */
#pragma once

#include "common/crosspromotion/ICrossPromotionAdUseCaseInputPort.h"

namespace Korvanel::Common::CrossPromotion::Impl {

// No banner.
class NullCrossPromotionAdUseCase final : public API::ICrossPromotionAdUseCaseInputPort {
public:
    void Start() override { }
    void Stop() override { }
    void RegisterForEvents() override { }
    void UnregisterForEvents() override { }
};

} // namespace Korvanel::Common::CrossPromotion::Impl
