/*
 * Returns the identifier found in the preference store, or makes a random one and stores it.
 * UniqueIdentifier drives the work: GetString first, then MakeUUID, which turns 16 bytes from
 * getrandom into text, then SetString. The object holds no copy of its own, so each call asks the
 * store again.
 */
#include "common/persistence/UniqueIdentifierProvider.h"

#include "common/utils/PreferencesHelper.h"
#include "engine/core/Log.h"
#include "engine/platform/PlayerPrefs.h"

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <exception>
#include <sys/random.h>

namespace Korvanel::Common::Install::Impl {

namespace {

// Fills `bytes` from the kernel's generator; false when it fails.
bool SystemRandomBytes(std::array<std::uint8_t, 16>& bytes)
{
    std::size_t filled = 0;
    // getrandom may return fewer bytes than asked for or be interrupted by a signal (EINTR), so
    // the loop goes on from the filled count until all 16 are there.
    while (filled < bytes.size()) {
        const ssize_t got = ::getrandom(bytes.data() + filled, bytes.size() - filled, 0);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            Engine::Log::Error(std::string("UniqueIdentifierProvider: no random bytes: ") + std::strerror(errno));
            return false;
        }
        filled += static_cast<std::size_t>(got);
    }
    return true;
}

} // namespace

std::optional<std::string> UniqueIdentifierProvider::MakeUUID()
{
    std::array<std::uint8_t, 16> bytes {};
    if (!SystemRandomBytes(bytes))
        return std::nullopt;
    // Version 4 (random) and the RFC 4122 variant.
    bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | 0x40);
    // Only the top two bits are fixed: 0xFF becomes 0xBF, so the fourth group starts with 8, 9, a
    // or b.
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80);
    static constexpr char Digits[] = "0123456789abcdef";
    std::string text;
    text.reserve(36);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // These are byte indices, two digits to a byte, so the groups have 8, 4, 4, 4 and 12
        // digits.
        if (i == 4 || i == 6 || i == 8 || i == 10)
            text.push_back('-');
        text.push_back(Digits[bytes[i] >> 4]);
        text.push_back(Digits[bytes[i] & 0x0F]);
    }
    return text;
}

std::optional<std::string> UniqueIdentifierProvider::UniqueIdentifier()
{
    if (std::optional<std::string> stored = Utils::PreferencesHelper::GetString(PreferencesKeyUDID))
        return stored;
    std::optional<std::string> made = MakeUUID();
    if (!made)
        return std::nullopt;
    try {
        Engine::PlayerPrefs::Current().SetString(PreferencesKeyUDID, *made);
    } catch (const std::exception& e) {
        Engine::Log::Error(std::string("UniqueIdentifierProvider: the identifier could not be stored: ") + e.what());
    }
    return made;
}

} // namespace Korvanel::Common::Install::Impl
