#pragma once

#include "engine/core/Component.h"

#include <cstdint>

namespace Engine {
class GameObject;
class Text;
} // namespace Engine

namespace Korvanel::Games::Quillory::Layouts {

// Sizes a notice panel to what it shows: its message, as many lines as the text wraps to,
// and the dismiss button below it when the button is shown. It looks again in the
// animation phase of any frame in which the message or the button changed, so the panel
// has its size before it is drawn; other frames cost one comparison.
class NoticePanelFitter : public Engine::Component {
public:
    static constexpr float Padding = 18.0F;
    static constexpr float ButtonGap = 14.0F;

    NoticePanelFitter(Engine::Text& message, Engine::GameObject& dismissButton, float minimumHeight);

protected:
    void OnEnable() override { Fit(); }
    void Animate(float deltaTime) override;

private:
    void Fit();

    Engine::Text* message;
    Engine::GameObject* dismissButton;
    float minimumHeight;
    std::uint64_t fittedRevision = 0;
    bool fittedButton = false;
};

} // namespace Korvanel::Games::Quillory::Layouts
