#pragma once

namespace Korvanel::Games::Quillory::UseCases::AutoHint::Impl {

// Where the automatic-hint switch is kept.
class IAutoHintGateway {
public:
    virtual ~IAutoHintGateway() = default;
    virtual bool LoadEnabledValue() = 0;
    virtual void SaveEnabledValue(bool value) = 0;
};

} // namespace Korvanel::Games::Quillory::UseCases::AutoHint::Impl
