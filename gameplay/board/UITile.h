#pragma once

#include "base/Event.h"
#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "model/Position.h"
#include "model/Tile.h"

#include <utility>

namespace Engine {
class Animator;
class Image;
} // namespace Engine

namespace Korvanel::Games::Quillory::UseCases::Gameplay::ScreenUI::Impl {

// The component on each tile picture: which model tile it shows and where, its tint (white
// when free, grey when blocked, green when selected), the hint animation, and its clicks.
// The tile template binds its button to HandleButtonClicked and sets TileImage and
// TileMotion. TileMotion takes the triggers "Hinted" and "Unanimated"; its hint swells in
// "Rising" and settles in "Falling", each state's end starting the other, so that the pulse
// runs both ways while the hint lasts.
class UITile : public Engine::Component {
public:
    static constexpr Engine::Color AvailableColor { 1.0F, 1.0F, 1.0F, 1.0F };
    static constexpr Engine::Color UnavailableColor { 0.5F, 0.5F, 0.5F, 1.0F };
    static constexpr Engine::Color SelectedColor { 0.0F, 1.0F, 0.0F, 1.0F };
    static constexpr const char* RisingState = "Rising";
    static constexpr const char* FallingState = "Falling";

    [[nodiscard]] const Model::TilePtr& Tile() const { return tile; }
    void SetTile(Model::TilePtr value) { tile = std::move(value); }
    [[nodiscard]] const Model::Position& Position() const { return position; }
    void SetPosition(const Model::Position& value) { position = value; }

    [[nodiscard]] Engine::Image* TileImage() const { return tileImage; }
    void SetTileImage(Engine::Image* value) { tileImage = value; }
    [[nodiscard]] Engine::Animator* TileMotion() const { return tileMotion; }
    void SetTileMotion(Engine::Animator* value);
    // The last hint state applied.
    [[nodiscard]] bool IsHinted() const { return isHinted; }

    void SetAvailable(bool available);
    // Selected is green; not selected leaves the tint SetAvailable gave.
    void SetSelected(bool selected);
    void SetHinted(bool hinted);

    // Bound to the ends of TileMotion's two hint states.
    void HandleHintRisen();
    void HandleHintFallen();

    // Bound to the tile's button.
    void HandleButtonClicked() { OnButtonClicked(::Base::EventArgs::Empty); }
    void OnButtonClicked(const ::Base::EventArgs& args) { buttonClicked.Raise(this, args); }
    // Raised with this UITile as the sender.
    ::Base::Event<::Base::EventArgs>& ButtonClicked() { return buttonClicked; }

private:
    // Stops the hint animation and puts its object back as it rests.
    void StopMotion();

    Model::TilePtr tile;
    Model::Position position;
    Engine::Image* tileImage = nullptr;
    Engine::Animator* tileMotion = nullptr;
    // The animated object's scale at rest.
    Engine::Vector2 restScale = Engine::Vector2::One();
    bool isHinted = false;
    ::Base::Event<::Base::EventArgs> buttonClicked;
};

} // namespace Korvanel::Games::Quillory::UseCases::Gameplay::ScreenUI::Impl
