#pragma once

#include "engine/core/Component.h"

#include <cstdint>

namespace Engine {
class Canvas;
class GameObject;
class Text;
} // namespace Engine

namespace Korvanel::Games::Quillory::Layouts {

// Sizes a notice panel to what it shows: its message, as many lines as the text wraps to,
// and the dismiss button below it when the button is shown. It looks again in the
// animation phase of any frame in which the message, the button, the message's width or
// the surface's scale changed (a resized window wraps the text anew), so the panel has its
// size before it is drawn; other frames cost a few comparisons.
class NoticePanelFitter : public Engine::Component {
public:
    static constexpr float Padding = 18.0F;
    static constexpr float ButtonGap = 14.0F;

    NoticePanelFitter(Engine::Text& message, Engine::GameObject& dismissButton, float minimumHeight);

protected:
    void OnEnable() override;
    void Animate(float deltaTime) override;

private:
    void Fit();
    [[nodiscard]] float SurfaceScale() const;

    Engine::Text* message;
    Engine::GameObject* dismissButton;
    float minimumHeight;
    // The root UI surface the panel is on; null off one.
    Engine::Canvas* surface = nullptr;
    std::uint64_t fittedRevision = 0;
    bool fittedButton = false;
    float fittedWidth = 0.0F;
    float fittedScale = 0.0F;
};

} // namespace Korvanel::Games::Quillory::Layouts
