#pragma once

namespace Korvanel::Games::Quillory::UseCases::DeadEnd::Impl {

// Where the dead-end warning switch is kept.
class IDeadEndWarningGateway {
public:
    virtual ~IDeadEndWarningGateway() = default;
    virtual bool LoadEnabledValue() = 0;
    virtual void SaveEnabledValue(bool value) = 0;
};

} // namespace Korvanel::Games::Quillory::UseCases::DeadEnd::Impl
