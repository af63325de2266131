#pragma once

#include "engine/core/Template.h"

#include <string>

namespace Korvanel::Common::Layouts {

// The rating-or-feedback dialog over the whole surface: a dimmed screen and a panel with
// the question, the offer to rate, the offer to write and the thank-you message, which
// fades in. The template's root carries the presenter and takes no clicks while the
// dialog is hidden.
class RatingDialogLayout {
public:
    struct Texts {
        std::string question = "Do you enjoy the game?";
        std::string yes = "Yes!";
        std::string no = "Not really";
        std::string ratePrompt = "Glad to hear it! Would you rate it in the store?";
        std::string rate = "Rate it";
        std::string writePrompt = "Sorry to hear that. Would you tell us what to make better?";
        std::string write = "Write to us";
        std::string notNow = "Not now";
        std::string thanks = "Thank you!";
    };

    static constexpr float ThanksFadeSeconds = 0.25F;

    [[nodiscard]] static Engine::Template Template(Texts texts);
};

} // namespace Korvanel::Common::Layouts
