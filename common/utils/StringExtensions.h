#pragma once

#include <string>

namespace Korvanel::Common::Utils {

struct StringExtensions {
    // "LogEvent" -> "logEvent"; a text that is empty or already starts in lower case comes
    // back as it is.
    static std::string FirstCharacterToLower(const std::string& str);

    // "ShowGameOver2Times" -> "show_game_over2_times": an underscore before every capital
    // that follows a lower-case letter or a digit, then all lower case ("GUIList" ->
    // "guilist"). Letters outside A-Z are left as they are.
    static std::string PascalCaseOrCamelCaseToLowerSnakeCase(const std::string& str);
};

} // namespace Korvanel::Common::Utils
