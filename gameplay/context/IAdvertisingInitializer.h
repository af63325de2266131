#pragma once

namespace Korvanel::Games::Quillory::Context {

// Starts the advertising package at launch. The game shows no ads: it only starts the
// package, with no ad units.
class IAdvertisingInitializer {
public:
    virtual ~IAdvertisingInitializer() = default;
    virtual void Initialize() = 0;
};

} // namespace Korvanel::Games::Quillory::Context
