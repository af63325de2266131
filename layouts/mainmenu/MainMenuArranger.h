#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"

#include <array>

namespace Engine {
class GameObject;
class Text;
} // namespace Engine

namespace Korvanel::Games::Quillory::Layouts {

// Lays the main menu out for the surface it is on, and again at once when that changes: on
// a landscape surface the five level cards stand in a row, on a portrait one in rows of
// three and two; the heading takes one line or two; the theme chooser rests at the bottom
// with the community button beside it when there is room, else above it. The cards and
// the chooser shrink to fit a small surface. Other frames cost one comparison.
class MainMenuArranger : public Engine::Component {
public:
    static constexpr Engine::Vector2 CardSize { 196.0F, 244.0F };
    static constexpr float CardGap = 20.0F;
    static constexpr Engine::Vector2 CommunitySize { 184.0F, 56.0F };

    struct Parts {
        Engine::GameObject* header = nullptr;
        Engine::Text* title = nullptr;
        Engine::GameObject* date = nullptr;
        Engine::GameObject* levels = nullptr;
        // One, Two, Three, Four, Random.
        std::array<Engine::GameObject*, 5> cards {};
        Engine::GameObject* themes = nullptr;
        Engine::GameObject* community = nullptr;
    };

    explicit MainMenuArranger(Parts parts);

    // Whether the cards stand in one row (the landscape arrangement).
    [[nodiscard]] bool IsRow() const { return row; }

protected:
    void OnEnable() override { Arrange(); }
    void Animate(float deltaTime) override;

private:
    void Arrange();

    Parts parts;
    Engine::Vector2 arrangedFor;
    bool row = true;
};

} // namespace Korvanel::Games::Quillory::Layouts
