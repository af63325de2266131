/*
 * Holds where the settings are stored, an address and a folder, and refuses malformed ones on
 * construction. The default constructor hands the app's constants to the other one, so they go
 * through the same checks. Each check returns a text that says what is wrong, empty when it finds
 * nothing, and the constructor throws with the first one found.
 */
#include "common/settings/AppSettingsStore.h"

#include "base/Exceptions.h"
#include "base/UntrustedText.h"
#include "common/app/KorvanelGamesSettings.h"

#include <charconv>

namespace Korvanel::Common::Settings::Impl::Http {

namespace {

constexpr std::string_view Scheme = "https://";

bool IsHostCharacter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.';
}

bool IsFolderCharacter(char c)
{
    return IsHostCharacter(c) || c == '_';
}

} // namespace

AppSettingsStore::AppSettingsStore()
    : AppSettingsStore(App::KorvanelGamesSettings::AppSettingsStoreAddress, App::KorvanelGamesSettings::AppSettingsStoreFolder)
{
}

AppSettingsStore::AppSettingsStore(std::string_view address, std::string_view folder)
    : address(address)
    , folder(folder)
{
    if (std::string problem = ProblemWithAddress(address); !problem.empty())
        throw Base::InvalidOperationException(
            "The settings store's address " + Base::UntrustedText::Quote(address) + " is refused: " + problem);
    if (std::string problem = ProblemWithFolder(folder); !problem.empty())
        throw Base::InvalidOperationException(
            "The settings store's folder " + Base::UntrustedText::Quote(folder) + " is refused: " + problem);
}

std::string AppSettingsStore::ProblemWithAddress(std::string_view address)
{
    if (!address.starts_with(Scheme))
        return "it must begin with https://";
    std::string_view rest = address.substr(Scheme.size());
    // For "host:8443" this is "host"; without a colon find gives npos and the whole rest is taken.
    std::string_view host = rest.substr(0, rest.find(':'));
    if (host.empty())
        return "it names no host";
    for (char c : host) {
        // A trailing slash is refused here too, since '/' is not in the set.
        if (!IsHostCharacter(c))
            return "only a host name or an IPv4 address may follow https:// (no user, path, query or fragment)";
    }
    if (host.front() == '.' || host.front() == '-' || host.find("..") != std::string_view::npos)
        return "the host name is malformed";
    // Equal sizes mean there was no colon; the port is optional.
    if (host.size() == rest.size())
        return {};
    const std::string_view port = rest.substr(host.size() + 1);
    unsigned number = 0;
    const auto [end, error] = std::from_chars(port.data(), port.data() + port.size(), number);
    // The number must reach the end of the text, or "80/x" would pass as 80; "host:" fails for its
    // empty port, and a number too large for the type comes back as an error.
    if (port.empty() || error != std::errc() || end != port.data() + port.size() || number == 0 || number > 65535)
        return "the port must be a number from 1 to 65535";
    return {};
}

std::string AppSettingsStore::ProblemWithFolder(std::string_view folder)
{
    // The two dot names are refused by name because '.' is among the allowed characters; "a..b"
    // passes.
    if (folder.empty() || folder == "." || folder == "..")
        return "it must name one folder";
    for (char c : folder) {
        if (!IsFolderCharacter(c))
            return "only letters, digits, '-', '_' and '.' may name the folder";
    }
    return {};
}

} // namespace Korvanel::Common::Settings::Impl::Http
