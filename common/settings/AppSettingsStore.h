#pragma once

#include "base/TimeSpan.h"

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace Korvanel::Common::Settings::Impl::Http {

// Where the settings documents are kept and how one is fetched: the store's address (the
// scheme and the host, nothing more), the maker's folder on it, the certificates trusted
// for it, and the limits of a fetch. The address and the folder are checked when they are
// set, so that whatever chose them can point a fetch at another store but never make it
// anything other than an https GET of a settings document.
class AppSettingsStore {
public:
    static constexpr Base::TimeSpan DefaultTimeout = Base::TimeSpan(30 * Base::TimeSpan::TicksPerSecond);
    // A settings document is a few kilobytes; anything much larger is not one.
    static constexpr std::size_t DefaultMaxBodyBytes = 256 * 1024;

    // The maker's store (KorvanelGamesSettings), trusted through the system's certificates.
    AppSettingsStore();
    // Throws Base::InvalidOperationException unless `address` is "https://" followed by a
    // host name or IPv4 address and, optionally, ":" and a port, and `folder` is one folder
    // name (letters, digits, '-', '_', '.'; not "." or "..").
    AppSettingsStore(std::string_view address, std::string_view folder);

    [[nodiscard]] const std::string& Address() const { return address; }
    [[nodiscard]] const std::string& Folder() const { return folder; }

    // A PEM file of the certificates to trust instead of the system's; empty for the
    // system's.
    [[nodiscard]] const std::filesystem::path& TrustedCertificates() const { return trustedCertificates; }
    void SetTrustedCertificates(std::filesystem::path file) { trustedCertificates = std::move(file); }
    [[nodiscard]] Base::TimeSpan Timeout() const { return timeout; }
    void SetTimeout(Base::TimeSpan value) { timeout = value; }
    [[nodiscard]] std::size_t MaxBodyBytes() const { return maxBodyBytes; }
    void SetMaxBodyBytes(std::size_t value) { maxBodyBytes = value; }

    // Why `address` or `folder` cannot be a store's, or empty when they can.
    [[nodiscard]] static std::string ProblemWithAddress(std::string_view address);
    [[nodiscard]] static std::string ProblemWithFolder(std::string_view folder);

private:
    std::string address;
    std::string folder;
    std::filesystem::path trustedCertificates;
    Base::TimeSpan timeout = DefaultTimeout;
    std::size_t maxBodyBytes = DefaultMaxBodyBytes;
};

} // namespace Korvanel::Common::Settings::Impl::Http
