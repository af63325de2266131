#pragma once

#include <string_view>

// The maker's identifiers and addresses, all in one place. They are placeholders under the
// reserved example domains until the real ones are chosen: change them here only.
namespace Korvanel::Common::App::KorvanelGamesSettings {

// Android package identifiers of the maker's apps (Mobrack has none).
inline constexpr std::string_view VeskoPackageName = "com.example.korvanelgames.vesko";
inline constexpr std::string_view TarnbelPackageName = "com.example.korvanelgames.tarnbel";
inline constexpr std::string_view QuorithPackageName = "com.example.korvanelgames.quorith";
inline constexpr std::string_view SelvanePackageName = "com.example.korvanelgames.selvane";
inline constexpr std::string_view UlmiraPackageName = "com.example.korvanelgames.ulmira";
inline constexpr std::string_view QuilloryPackageName = "com.example.korvanelgames.quillory";

// The maker's pages on the social networks.
inline constexpr std::string_view FacebookPageId = "100000000000001";
inline constexpr std::string_view FacebookPageWebURL = "https://facebook.example.com/korvanelgames";
inline constexpr std::string_view TwitterAccountName = "korvanelgames";
inline constexpr std::string_view TwitterWebURL = "https://twitter.example.com/korvanelgames";
inline constexpr std::string_view InstagramAccountName = "korvanelgames";
inline constexpr std::string_view InstagramWebURL = "https://instagram.example.com/korvanelgames";

// The game's community group, on the network's mobile site.
inline constexpr std::string_view QuilloryFacebookGroupURL = "https://m.facebook.example.com/groups/quillory";

// Where feedback mail goes.
inline constexpr std::string_view SupportEmailAddress = "support@example.com";

// The static file store that serves the apps' remote settings (scheme and host), and the
// maker's folder on it.
inline constexpr std::string_view AppSettingsStoreAddress = "https://settings.example.com";
inline constexpr std::string_view AppSettingsStoreFolder = "korvanelgames";

} // namespace Korvanel::Common::App::KorvanelGamesSettings
