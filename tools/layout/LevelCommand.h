#pragma once

#include <string>
#include <vector>

namespace Korvanel::Games::Quillory::Tools::Layout {

// quillory-layout level: the level data the gameplay screen makes for a date, a mode and a
// root surface, computed by the screen's own calculator.
class LevelCommand {
public:
    // Whether the arguments (after the program name) ask for this command.
    [[nodiscard]] static bool Handles(const std::vector<std::string>& arguments);
    // The output for the arguments: the help, one "Seed NumberOfTiles Width Height" line, or
    // that JSON object. Throws UsageError naming the first problem.
    [[nodiscard]] static std::string Run(const std::vector<std::string>& arguments);
    [[nodiscard]] static std::string Help();
};

} // namespace Korvanel::Games::Quillory::Tools::Layout
