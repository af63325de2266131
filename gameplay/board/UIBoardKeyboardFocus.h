#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"
#include "model/Position.h"

#include <optional>

namespace Engine {
class Button;
class FocusRing;
class GameObject;
} // namespace Engine

namespace Korvanel::Games::Quillory::UseCases::Gameplay::ScreenUI::Impl {

class UIGameplayUseCasePresenter;
class UITile;

// Keyboard play on the board. The arrow keys move a ring among the tiles that are free now,
// to the nearest free one in the key's direction by where the pictures show; Enter or Space
// taps the focused tile as a click on it would (select, match, deselect); Ctrl+Z presses
// the undo control. When the focused tile leaves (a match) or is covered (an undo), the
// focus moves on to the free tile nearest to where it was.
//
// The ring hides when the mouse or a touch is used and when Tab takes the focus to the
// controls; the next arrow key shows it again on the tile focused last, if that is still
// free, else on the free tile nearest the board's middle. Keys reach the board only where a
// click would: nothing happens while a dialog or a menu holds the clicks over it.
//
// Set in the screen layout: the board presenter, and the layer the ring is drawn on (over
// the board, under the controls and dialogs).
class UIBoardKeyboardFocus : public Engine::Component {
public:
    void SetPresenter(UIGameplayUseCasePresenter* value) { presenter = value; }
    void SetFocusLayer(Engine::GameObject* value) { focusLayer = value; }

    [[nodiscard]] bool IsShown() const { return shown; }
    // The focused tile's position while the ring shows.
    [[nodiscard]] std::optional<Model::Position> FocusedPosition() const;

protected:
    void Awake() override;
    void Update() override;

private:
    void HandleArrow(Engine::Vector2 direction);
    void Tap();
    void PressUndo();
    void Hide();
    // Keeps the ring on a free tile and over its picture.
    void Follow();
    void FocusOn(UITile& tile);
    void PlaceRing(const UITile& tile);

    [[nodiscard]] UITile* Focused() const;
    [[nodiscard]] bool IsFree(const UITile& tile) const;
    [[nodiscard]] static Engine::Vector2 CentreOf(const UITile& tile);
    [[nodiscard]] UITile* NearestFree(Engine::Vector2 to) const;
    [[nodiscard]] UITile* NextFree(const UITile& from, Engine::Vector2 direction) const;
    [[nodiscard]] std::optional<Engine::Vector2> BoardMiddle() const;
    // A point of the button's picture that a click would reach it at, on the root surface.
    [[nodiscard]] std::optional<Engine::Vector2> ClickablePoint(const Engine::Button& button) const;

    UIGameplayUseCasePresenter* presenter = nullptr;
    Engine::GameObject* focusLayer = nullptr;
    Engine::GameObject* ringObject = nullptr;
    Engine::FocusRing* ring = nullptr;
    std::optional<Model::Position> focused;
    Engine::Vector2 lastCentre;
    bool shown = false;
};

} // namespace Korvanel::Games::Quillory::UseCases::Gameplay::ScreenUI::Impl
