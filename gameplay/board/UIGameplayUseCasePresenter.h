#pragma once

#include "base/Event.h"
#include "base/OrderedMap.h"
#include "engine/core/Picture.h"
#include "engine/core/Rect.h"
#include "engine/core/Template.h"
#include "engine/math/Vector2.h"
#include "engine/ui/TweenFinishedEventArgs.h"
#include "gameplay/board/BoardGeometry.h"
#include "gameplay/gameplay/IGameplayUseCaseOutputPort.h"
#include "gameplay/themes/Theme.h"
#include "gameplay/usecases/UIUseCaseBase.h"
#include "model/Position.h"
#include "model/Type.h"

#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Engine {
class Button;
class GameObject;
class Image;
class Tweener;
} // namespace Engine

namespace Korvanel::Games::Quillory::UseCases::Gameplay::ScreenUI::Impl {

class UITile;

// The screen side of one game. Lays the tiles of an arrangement out as pictures in the
// board container, upper layers over lower ones with the theme's perspective, tints the
// tiles that cannot be taken and the selected one, animates the hinted pair, removes and
// restores pictures on matches and undos, and shows the end-of-game and review dialogs.
//
// Drawing order is the container's child order (a later child over an earlier one): each
// new picture goes first, so the top layer ends last and within a layer the pictures
// towards the lower left cover their neighbours. A match remembers both pictures' places;
// its undo puts the new pictures back at exactly those places.
//
// A matched pair leaves through a quick lift-and-fade played by stand-ins on a layer above
// the board (`MatchEffects`), so the board's children, their order and the clicks they take
// are already those of the board without the pair while it plays.
//
// When the root UI surface changes shape (a resized window, full screen), the board drawn
// is fitted to it again at once, before the frame's every-frame hooks: the same pictures, in
// the same order, with their tilt, tint, selection and hint, only sized and placed anew for
// the board's configuration as it was drawn.
class UIGameplayUseCasePresenter : public UseCases::API::UIUseCaseBase, public API::IGameplayUseCaseOutputPort {
public:
    using BoardProperties = BoardGeometry::Properties;

    // How long a matched pair takes to leave the board.
    static constexpr float MatchSeconds = 0.25F;
    // How much a matched picture grows as it leaves.
    static constexpr float MatchLift = 1.15F;
    // Alpha of a control that cannot be used now.
    static constexpr float UnavailableControlAlpha = 0.4F;

    UIGameplayUseCasePresenter();

    // API::IGameplayUseCaseOutputPort
    void Draw(const Model::Arrangement& a, int w, int h, bool zoomed) override;
    void SetSelection(const Model::TilePtr& t) override { currentSelection = t; }
    void SetHint(const Model::MatchPtr& h) override;
    void SetUndoAvailable(bool v) override;
    void SetCompleted() override { Clear(); }
    void HandleUndo(const Model::MatchPtr& m, const Model::TilePtr& t1, const Model::TilePtr& t2) override;
    void HandleMatch(const Model::MatchPtr& m) override;
    void HandleMainMenuButtonClicked() override { }
    void ShowGameOver(std::function<void()> onPlayAgain, std::function<void()> onPlayAnotherLevel) override;
    void ShowGameCompleted(std::function<void()> onPlayNextLevel) override;
    ::Base::Event<::Base::EventArgs>& MenuButtonClicked() override { return menuButtonClicked; }
    ::Base::Event<::Base::EventArgs>& UndoButtonClicked() override { return undoButtonClicked; }
    ::Base::Event<API::TileButtonClickedEventArgs>& TileButtonClicked() override { return tileButtonClicked; }

    // Bound to the controls in the screen layout.
    void HandleUndoButtonClicked() { undoButtonClicked.Raise(this, ::Base::EventArgs::Empty); }
    void HandleMenuButtonClicked() { menuButtonClicked.Raise(this, ::Base::EventArgs::Empty); }
    void HandlePlayAgainButtonClicked() { Run(onPlayAgain); }
    void HandlePlayAnotherLevelButtonClicked() { Run(onPlayAnotherLevel); }
    void HandlePlayNextLevelButtonClicked() { Run(onPlayNextLevel); }
    // Closes the review dialog, then asks for the review.
    void HandleReviewRateAppButtonClicked();
    void HandleReviewCancelButtonClicked() { CloseReview(); }
    // The promotional banner: opens Ulmira's store page.
    void HandleUlmiraBannerButtonClicked();

    // Set in the screen layout. Only GameCompletedDialog and MatchEffects may be left out.
    void SetBoard(Engine::GameObject* value) { Board = value; }
    void SetTileTemplate(Engine::Template value) { TileTemplate = std::move(value); }
    void SetUndo(Engine::Button* value) { Undo = value; }
    void SetMenu(Engine::Button* value) { Menu = value; }
    void SetBackground(Engine::Image* value) { Background = value; }
    void SetGameCompletedDialog(Engine::GameObject* value) { GameCompletedDialog = value; }
    void SetGameOverDialog(Engine::GameObject* value) { GameOverDialog = value; }
    void SetReviewDialog(Engine::GameObject* value) { ReviewDialog = value; }
    void SetModalOverlay(Engine::GameObject* value) { ModalOverlay = value; }
    // A layer over the board, moved with it, where matched pairs play their exit.
    void SetMatchEffects(Engine::GameObject* value) { MatchEffects = value; }

    [[nodiscard]] Engine::GameObject* GetBoard() const { return Board; }
    [[nodiscard]] Engine::Vector2 GetOffset() const { return Offset; }
    [[nodiscard]] const BoardProperties& GetBoardProperties() const { return bp; }
    // The picture at `p`, or null.
    [[nodiscard]] UITile* TileAt(const Model::Position& p) const;
    [[nodiscard]] std::size_t TileCount() const { return uiTiles.size(); }
    // The pictures on the board now, by position.
    [[nodiscard]] const ::Base::OrderedMap<Model::Position, UITile*, Model::PositionHash>& UITiles() const { return uiTiles; }
    [[nodiscard]] Engine::Button* GetUndo() const { return Undo; }
    [[nodiscard]] const Model::TilePtr& CurrentSelection() const { return currentSelection; }
    [[nodiscard]] const Model::MatchPtr& CurrentHint() const { return currentHint; }
    // Matched pairs still playing their exit.
    [[nodiscard]] int LeavingCount() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // A stand-in playing a matched picture's exit.
    struct Leaving {
        Engine::GameObject* object = nullptr;
        Engine::Image* image = nullptr;
        Engine::Tweener* tweener = nullptr;
        Model::Position position;
    };

    static void Run(const std::function<void()>& action)
    {
        if (action)
            action();
    }
    // Picture n shows the n-th type.
    static const std::vector<Model::Type>& TypeIndexes();

    [[nodiscard]] BoardProperties MakeBoardProperties(const Model::Arrangement& a, int w, int h, bool zoomed);
    [[nodiscard]] BoardGeometry::Surface MeasureSurface();
    void DrawTiles(const Theme& theme);
    Engine::Rect MakeUITile(const Model::Position& p, const Model::TilePtr& t, const Theme& theme);
    // Where the picture of the tile at `p` goes, relative to the board's centre, and the
    // rectangle it covers there.
    [[nodiscard]] Engine::Vector2 TileCentre(const Model::Position& p) const;
    [[nodiscard]] Engine::Rect TileRect(Engine::Vector2 centre) const;
    // Sizes and places a picture of the tile at `p` (or its stand-in) there.
    Engine::Rect PlaceUITile(Engine::RectTransform& transform, const Model::Position& p);
    void TakeInBounds(const Engine::Rect& r);
    // The drawn board, fitted to the surface's current size.
    void Refit();
    void HandleSurfaceSizeChanged(const void* sender, const ::Base::EventArgs& e);
    void ResetBounds();
    void CenterBoard();
    void UpdateTiles();
    void UpdateHintedTiles();
    void Clear();
    [[nodiscard]] std::vector<Engine::GameObject*> GetScreenUIObjects() const;
    void Resibling(const Model::MatchPtr& m);
    void RestoreSiblingPositionIfAny(const Model::Position& p);
    void RequestReview();
    void ShowReview();
    void CloseReview();
    void ShowDialog(Engine::GameObject& dialog);
    void SetControlsInteractable(bool value);
    void HandleTileClicked(const void* sender, const ::Base::EventArgs& e);
    void PlayLeaving(const UITile& tile);
    void StopLeaving(const Model::Position& p);
    void HandleLeavingFinished(const void* sender, const Engine::TweenFinishedEventArgs& e);

    // Editor values.
    Engine::GameObject* Board = nullptr;
    Engine::Template TileTemplate;
    Engine::Button* Undo = nullptr;
    Engine::Button* Menu = nullptr;
    Engine::Image* Background = nullptr;
    Engine::Vector2 Offset { 0.1F, 0.1F };
    Engine::GameObject* GameCompletedDialog = nullptr;
    Engine::GameObject* GameOverDialog = nullptr;
    Engine::GameObject* ReviewDialog = nullptr;
    Engine::GameObject* ModalOverlay = nullptr;
    Engine::GameObject* MatchEffects = nullptr;

    float MIN_X = std::numeric_limits<float>::max();
    float MAX_X = -std::numeric_limits<float>::max();
    float MIN_Y = std::numeric_limits<float>::max();
    float MAX_Y = -std::numeric_limits<float>::max();
    // Where the layout put Board; each board is centred from here.
    Engine::Vector2 boardHome;
    // What the board was drawn with, for fitting it to another surface: the level's limits,
    // whether it was zoomed, and the surface and tile template as measured then (the size
    // being the surface it fits now).
    std::vector<Model::Position> drawnPositions;
    int drawnWidth = 0;
    int drawnHeight = 0;
    bool drawnZoomed = false;
    bool drawn = false;
    BoardGeometry::Surface drawnSurface;

    Model::TilePtr currentSelection;
    Model::MatchPtr currentHint;
    std::vector<Engine::PicturePtr> currentTileSet;
    BoardProperties bp;
    std::optional<Theme> currentTheme;
    ::Base::OrderedMap<Model::Position, UITile*, Model::PositionHash> uiTiles;
    std::unordered_map<Model::Position, int, Model::PositionHash> siblingIndexes;
    std::vector<std::pair<Model::Position, Model::TilePtr>> creationOrder;
    std::vector<Leaving> leaving;

    std::function<void()> onPlayAgain;
    std::function<void()> onPlayAnotherLevel;
    std::function<void()> onPlayNextLevel;

    ::Base::Event<::Base::EventArgs> menuButtonClicked;
    ::Base::Event<::Base::EventArgs> undoButtonClicked;
    ::Base::Event<API::TileButtonClickedEventArgs> tileButtonClicked;
};

} // namespace Korvanel::Games::Quillory::UseCases::Gameplay::ScreenUI::Impl
