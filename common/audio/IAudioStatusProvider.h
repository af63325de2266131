/*
 * Lets a reader ask whether audio is on, without being able to switch it.
 */
#pragma once

namespace Korvanel::Common::Audio::API {

class IAudioStatusProvider {
public:
    virtual ~IAudioStatusProvider() = default;
    [[nodiscard]] virtual bool AudioEnabled() const = 0;
};

} // namespace Korvanel::Common::Audio::API
