#pragma once

#include <string_view>

namespace Korvanel::Games::Quillory::UseCases::Tutorial::Impl {

// The tutorial's progress. Its completion is a stored flag that the scene graph reads at
// start-up to decide where the first screen leads.
class TutorialUseCase {
public:
    static constexpr std::string_view IsCompletedKey = "Quillory.TutorialUseCase.IsCompleted";

    // Whether the flag is stored (its value does not matter).
    [[nodiscard]] static bool IsCompleted();
};

} // namespace Korvanel::Games::Quillory::UseCases::Tutorial::Impl
