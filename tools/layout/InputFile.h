#pragma once

#include <cstddef>
#include <string>

namespace Korvanel::Games::Quillory::Tools::Layout {

// The whole text of an input the tool reads: a file, or standard input for "-".
class InputFile {
public:
    // How the input named `path` is shown in messages: "standard input" or the quoted name.
    [[nodiscard]] static std::string Name(const std::string& path);
    // Throws UsageError when it cannot be read or holds more than `maxBytes`.
    [[nodiscard]] static std::string Read(const std::string& path, std::size_t maxBytes);
};

} // namespace Korvanel::Games::Quillory::Tools::Layout
