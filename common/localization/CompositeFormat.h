#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Korvanel::Common::Localization {

// Fills a composite format: "{0}" is the first argument, "{1,5}" the second right-aligned
// in five characters, "{1,-5}" left-aligned, "{{" and "}}" are braces. A format part after
// a colon ("{0:N2}") is accepted and ignored, as the arguments are texts already.
struct CompositeFormat {
    // The filled text, or the reason the format is malformed or names an argument that
    // is not given.
    struct Result {
        std::optional<std::string> text;
        std::string error;
    };
    [[nodiscard]] static Result Fill(std::string_view format, const std::vector<std::string>& args);
};

} // namespace Korvanel::Common::Localization
