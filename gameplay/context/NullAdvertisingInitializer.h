#pragma once

#include "gameplay/context/IAdvertisingInitializer.h"

namespace Korvanel::Games::Quillory::Context {

// This build carries no advertising package, and nothing uses what starting one gives.
class NullAdvertisingInitializer final : public IAdvertisingInitializer {
public:
    void Initialize() override { }
};

} // namespace Korvanel::Games::Quillory::Context
