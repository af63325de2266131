/*
 * Builds a board as picture objects and keeps them in step with the model through matches, undos
 * and changes of surface size. Draw comes first: it loads the theme, works out the tile sizes,
 * makes the pictures, gathers their bounds and centres the board; the later calls rely on the
 * properties and theme it stores. A click on a tile is raised as an event, and the outcome comes
 * back through HandleMatch and HandleUndo. Taken tiles leave behind their place in the drawing
 * order, kept until the undo, and a fading copy from a reused pool. The rest shows dialogs and
 * switches the controls.
 */
#include "gameplay/board/UIGameplayUseCasePresenter.h"

#include "base/Delegate.h"
#include "base/Random.h"
#include "common/interapp/InterApp.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/platform/Resources.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Tweener.h"
#include "gameplay/board/TileFaceImage.h"
#include "gameplay/board/UITile.h"
#include "gameplay/review/ReviewUseCase.h"
#include "gameplay/themes/ThemeFactory.h"
#include "model/TypeFactory.h"
#include "gameplay/context/QuilloryContext.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Korvanel::Games::Quillory::UseCases::Gameplay::ScreenUI::Impl {

using ::Base::Bind;
using ::Base::EventArgs;
using Engine::GameObject;
using Engine::Vector2;
using Model::Position;

namespace {

// The tilt of each picture is drawn from one generator for the whole process, not from the
// board's seed: a board looks a little different each time it is dealt.
::Base::Random& ProcessRandom()
{
    static ::Base::Random random = ::Base::Random::Unpredictable();
    return random;
}

// A control the layout lacks is passed over. The dimming needs a CanvasGroup on the control;
// without one only the interactable flag changes.
void SetInteractable(Engine::Button* control, bool value)
{
    if (control == nullptr)
        return;
    control->SetInteractable(value);
    if (auto* group = control->Object().GetComponent<Engine::CanvasGroup>())
        group->SetAlpha(value ? 1.0F : UIGameplayUseCasePresenter::UnavailableControlAlpha);
}

} // namespace

UIGameplayUseCasePresenter::UIGameplayUseCasePresenter() = default;

// The place of a type in this list is also the index of its picture in a tile set, so both have to
// keep the same order. The list is built on first use and then shared.
const std::vector<Model::Type>& UIGameplayUseCasePresenter::TypeIndexes()
{
    static const std::vector<Model::Type> types = Model::TypeFactory::MakeAll();
    return types;
}

// The layout's position is noted before any board is centred, because CenterBoard works out each
// later position from it.
void UIGameplayUseCasePresenter::Awake()
{
    UIUseCaseBase::Awake();
    if (Board != nullptr)
        boardHome = Board->Transform().AnchoredPosition();
}

UITile* UIGameplayUseCasePresenter::TileAt(const Position& p) const
{
    UITile* const* found = uiTiles.find(p);
    return found == nullptr ? nullptr : *found;
}

// Finished entries stay in the list for reuse, so only the active ones count.
int UIGameplayUseCasePresenter::LeavingCount() const
{
    return static_cast<int>(std::count_if(
        leaving.begin(), leaving.end(), [](const Leaving& l) { return l.object->ActiveSelf(); }));
}

// Forgets the tiles of an earlier board without destroying their pictures. Clear does that and has
// to run first, or the old pictures would stay under Board.
void UIGameplayUseCasePresenter::Draw(const Model::Arrangement& a, int w, int h, bool zoomed)
{
    const Theme theme = ThemeFactory::GetCurrent();
    // Has to be empty before the tiles are made: MakeUITile takes a stored place as the sign of an
    // undone tile and would order the new picture differently.
    siblingIndexes.clear();
    uiTiles.clear();
    currentTheme = theme;
    // Each board is centred on its own pictures, not on the union with the boards drawn on
    // this presenter before it.
    ResetBounds();
    currentTileSet = Engine::Resources::Current().LoadAllPictures(theme.TileSetFilePath);
    // A short set still gives a board that can be played, with plain tiles for the faces
    // it lacks.
    if (currentTileSet.size() < TypeIndexes().size())
        Engine::Log::Error("The tile set " + theme.TileSetFilePath + " has " + std::to_string(currentTileSet.size())
            + " pictures for " + std::to_string(TypeIndexes().size()) + " faces");
    Background->SetPicture(Engine::Resources::Current().LoadPicture(theme.BackgroundFilePath));
    Offset = theme.TileOffsetInPercentage;
    // Needs the tile set and Offset from the lines above: the first picture gives the tile's
    // native size, and Offset goes into the layout.
    bp = MakeBoardProperties(a, w, h, zoomed);
    drawnWidth = w;
    drawnHeight = h;
    drawnZoomed = zoomed;
    // From here on Refit may act; before the first board it has nothing to fit.
    drawn = true;
    DrawTiles(theme);
    CenterBoard();
    UpdateTiles();
    RequestReview();
}

// The tile's size and scale are read from a real copy of the template under Board, which is
// destroyed again at once.
BoardGeometry::Surface UIGameplayUseCasePresenter::MeasureSurface()
{
    BoardGeometry::Surface surface;
    surface.size = RootSurface()->Size();
    // The template's own size and scale, at the first picture's native size.
    GameObject& probe = Engine::Scene::Instantiate(TileTemplate, *Board);
    // Without a first picture the template's own size stands.
    if (!currentTileSet.empty() && currentTileSet.front() != nullptr) {
        const Engine::PicturePtr& first = currentTileSet.front();
        probe.Transform().SetSizeDelta({ static_cast<float>(first->Width()), static_cast<float>(first->Height()) });
    }
    surface.tilePicture = probe.Transform().Size();
    surface.tileScale = probe.Transform().LocalScale();
    Engine::Scene::Destroy(probe);
    return surface;
}

UIGameplayUseCasePresenter::BoardProperties UIGameplayUseCasePresenter::MakeBoardProperties(
    const Model::Arrangement& a, int w, int h, bool zoomed)
{
    // Kept in a field because Refit compares later sizes with it and reuses its tile size and
    // scale without measuring again.
    drawnSurface = MeasureSurface();
    return BoardGeometry::MakeProperties(a, w, h, zoomed, Offset, drawnSurface);
}

void UIGameplayUseCasePresenter::OnEnable()
{
    if (RootSurface() == nullptr)
        return;
    // Paired with the removal in OnDisable, so that hiding and showing the screen does not leave
    // the handler bound twice.
    RootSurface()->SizeChanged() += Bind<&UIGameplayUseCasePresenter::HandleSurfaceSizeChanged>(this);
    // The surface may have changed while the screen was hidden.
    Refit();
}

void UIGameplayUseCasePresenter::OnDisable()
{
    if (RootSurface() != nullptr)
        RootSurface()->SizeChanged() -= Bind<&UIGameplayUseCasePresenter::HandleSurfaceSizeChanged>(this);
}

void UIGameplayUseCasePresenter::HandleSurfaceSizeChanged(const void*, const EventArgs&)
{
    Refit();
}

// Resizes and moves the existing pictures instead of drawing again, so tilts, selection and the
// drawing order are kept. The root surface must exist; nothing happens before the first Draw or
// when the size is the same.
void UIGameplayUseCasePresenter::Refit()
{
    const Vector2 size = RootSurface()->Size();
    if (!drawn || size == drawnSurface.size)
        return;
    // Stored even when the surface has no room. Going from 800 x 600 to 0 x 0 and back, the second
    // change then still differs from the stored size and the board is fitted again.
    drawnSurface.size = size;
    // A surface with no room (a window on its way to being minimised) keeps the last fit.
    if (size.x <= 0.0F || size.y <= 0.0F || !currentTheme)
        return;
    // The new properties are made from the configuration data alone, so the pointer to the
    // arrangement is carried over by hand.
    const Model::Arrangement* arrangement = bp.ARRANGEMENT;
    bp = BoardGeometry::MakeProperties(bp.CONF_DATA, drawnWidth, drawnHeight, drawnZoomed, Offset, drawnSurface);
    bp.ARRANGEMENT = arrangement;
    // Centred as drawn: on every picture the board was drawn with, taken since or not.
    ResetBounds();
    for (const Position& p : drawnPositions)
        TakeInBounds(TileRect(TileCentre(p)));
    for (const auto& [p, tile] : uiTiles)
        PlaceUITile(tile->Object().Transform(), p);
    // A pair still leaving goes on from where its pictures are now.
    for (const Leaving& l : leaving) {
        if (l.object->ActiveSelf())
            PlaceUITile(l.object->Transform(), l.position);
    }
    CenterBoard();
}

// Starts with an inside-out box, so the first rectangle taken in sets all four edges. If none is
// taken in, the minimum stays above the maximum, which CenterBoard reads as an empty board.
void UIGameplayUseCasePresenter::ResetBounds()
{
    MIN_X = std::numeric_limits<float>::max();
    MAX_X = -std::numeric_limits<float>::max();
    MIN_Y = std::numeric_limits<float>::max();
    MAX_Y = -std::numeric_limits<float>::max();
}

void UIGameplayUseCasePresenter::DrawTiles(const Theme& theme)
{
    const Engine::Screen& screen = Engine::Screen::Current();
    BoardGeometry::CreationOrder(bp.ARRANGEMENT->Mapping(), bp.CONF_DATA, theme.TilePerspectiveInPercentage,
        theme.TileOffsetInPercentage, { static_cast<float>(screen.Width()), static_cast<float>(screen.Height()) },
        creationOrder);
    drawnPositions.clear();
    // Each new picture goes in as the first sibling, so the sibling order ends up the reverse of
    // this one: made as A, B, C, they lie as C, B, A.
    for (const auto& [p, t] : creationOrder) {
        MakeUITile(p, t, theme);
        drawnPositions.push_back(p);
    }
    creationOrder.clear();
}

// Serves both a new board and an undo. An undone tile gets a new picture object, with a newly
// drawn tilt and its own click binding.
Engine::Rect UIGameplayUseCasePresenter::MakeUITile(const Position& p, const Model::TilePtr& t, const Theme& theme)
{
    GameObject& picture = Engine::Scene::Instantiate(TileTemplate, *Board);
    picture.SetName("Tile" + p.ToString());
    Engine::RectTransform& transform = picture.Transform();

    // A stored place means an undo. Adding at the end leaves the indexes of the other pictures
    // alone, so the stored ones still fit when Resibling applies them.
    if (siblingIndexes.contains(p))
        picture.SetAsLastSibling();
    else
        picture.SetAsFirstSibling();

    const std::int32_t range = theme.RotationRange;
    transform.SetRotation(range == 0 ? 0.0F : static_cast<float>(ProcessRandom().Next(-range, range)));

    const Engine::Rect placed = PlaceUITile(transform, p);
    // An undone tile adds nothing new here: its position was in the bounds since the board was
    // drawn, and Refit counts it too.
    TakeInBounds(placed);

    auto* tile = picture.GetComponent<UITile>();
    tile->SetTile(t);
    tile->SetPosition(p);
    const auto& types = TypeIndexes();
    // The type's index picks the picture. With 30 pictures in the set, a type at index 33 keeps
    // whatever picture the template has.
    const auto n = static_cast<std::size_t>(std::find(types.begin(), types.end(), t->Type()) - types.begin());
    if (auto* image = picture.GetComponentInChildren<Engine::Image>()) {
        if (n < currentTileSet.size())
            image->SetPicture(currentTileSet[n]);
        // Only this kind of image limits presses to the drawn body, and it needs the theme's depth
        // to do so.
        if (auto* face = dynamic_cast<TileFaceImage*>(image))
            face->SetPerspective(theme.TilePerspectiveInPercentage);
    }

    tile->ButtonClicked() += Bind<&UIGameplayUseCasePresenter::HandleTileClicked>(this);
    uiTiles.set(p, tile);
    return placed;
}

// Reads the theme, the properties and Offset as they are now, so it may be called only after Draw.
// Refit calls it again once the properties have changed.
Vector2 UIGameplayUseCasePresenter::TileCentre(const Position& p) const
{
    return BoardGeometry::TilePosition(p, bp, currentTheme->TilePerspectiveInPercentage, Offset);
}

// Turns a centre into a corner and a size: centre (100, 50) with tiles of 40 x 60 gives the corner
// (80, 20). The tilt is not counted.
Engine::Rect UIGameplayUseCasePresenter::TileRect(Vector2 centre) const
{
    const Vector2 half = bp.TILE_SIZE * 0.5F;
    return { centre.x - half.x, centre.y - half.y, bp.TILE_SIZE.x, bp.TILE_SIZE.y };
}

// Sets size and position only. Rotation and scale are left alone, so a refit keeps a tile's tilt
// and does not disturb a leaving picture that is growing.
Engine::Rect UIGameplayUseCasePresenter::PlaceUITile(Engine::RectTransform& transform, const Position& p)
{
    const Vector2 at = TileCentre(p);
    transform.SetSizeDelta(bp.TILE_SIZE);
    transform.SetLocalPosition(at);
    return TileRect(at);
}

void UIGameplayUseCasePresenter::TakeInBounds(const Engine::Rect& r)
{
    MIN_X = std::min(MIN_X, r.x);
    MAX_X = std::max(MAX_X, r.x + r.width);
    MIN_Y = std::min(MIN_Y, r.y);
    MAX_Y = std::max(MAX_Y, r.y + r.height);
}

void UIGameplayUseCasePresenter::CenterBoard()
{
    // An empty board has no pictures to centre on: it stays where the layout put it.
    if (MIN_X > MAX_X || MIN_Y > MAX_Y) {
        Board->Transform().SetAnchoredPosition(boardHome);
        if (MatchEffects != nullptr)
            MatchEffects->Transform().SetAnchoredPosition(boardHome);
        return;
    }
    // Set from where the layout put the board rather than moved from where the last board
    // left it, so that a later board on this presenter is centred too.
    const Vector2 shift { -(MAX_X - std::fabs(MIN_X)) * 0.5F, -(MAX_Y - std::fabs(MIN_Y)) * 0.5F };
    // The effects layer gets the same place as the board, because leaving pictures are put in it
    // by the tiles' local positions and would otherwise fade beside them.
    Board->Transform().SetAnchoredPosition(boardHome + shift);
    if (MatchEffects != nullptr)
        MatchEffects->Transform().SetAnchoredPosition(boardHome + shift);
}

// Goes over all tiles, since taking or returning a pair can free or cover others than the two
// involved. It needs the arrangement, so a board must have been drawn.
void UIGameplayUseCasePresenter::UpdateTiles()
{
    const Model::Configuration& configuration = bp.ARRANGEMENT->CurrentConfiguration();
    for (const auto& [p, tile] : uiTiles) {
        tile->SetAvailable(configuration.IsAvailable(p));
        tile->SetSelected(tile->Tile() == currentSelection);
    }
}

// A null hint takes the mark off every tile.
void UIGameplayUseCasePresenter::SetHint(const Model::MatchPtr& h)
{
    currentHint = h;
    UpdateHintedTiles();
}

void UIGameplayUseCasePresenter::UpdateHintedTiles()
{
    for (const auto& [p, tile] : uiTiles) {
        const bool hinted = currentHint != nullptr && (tile->Position() == currentHint->P1() || tile->Position() == currentHint->P2());
        tile->SetHinted(hinted);
    }
}

void UIGameplayUseCasePresenter::SetUndoAvailable(bool v)
{
    SetInteractable(Undo, v);
}

// Both positions must still have a picture on the board. Both places in the order are read before
// either picture is destroyed, so that they belong to the same full order.
void UIGameplayUseCasePresenter::HandleMatch(const Model::MatchPtr& m)
{
    UITile* first = TileAt(m->P1());
    UITile* second = TileAt(m->P2());
    siblingIndexes[m->P1()] = first->Object().SiblingIndex();
    siblingIndexes[m->P2()] = second->Object().SiblingIndex();
    for (UITile* tile : { first, second }) {
        // The leaving copy takes its picture and placement from the tile, so it is made before the
        // tile is destroyed.
        PlayLeaving(*tile);
        Engine::Scene::Destroy(tile->Object());
    }
    // Erased before UpdateTiles, which would otherwise still write to the two destroyed tiles.
    uiTiles.erase(m->P1());
    uiTiles.erase(m->P2());
    UpdateTiles();
}

// The fading copies are stopped first, or a tile would show twice when the undo comes quickly. The
// pictures are made before Resibling, because that uses up the stored places MakeUITile looks for.
void UIGameplayUseCasePresenter::HandleUndo(const Model::MatchPtr& m, const Model::TilePtr& t1, const Model::TilePtr& t2)
{
    StopLeaving(m->P1());
    StopLeaving(m->P2());
    MakeUITile(m->P2(), t2, *currentTheme);
    MakeUITile(m->P1(), t1, *currentTheme);
    Resibling(m);
    UpdateTiles();
}

// Take B and C, places 1 and 2, out of A B C D E; after the undo the order is A D E C B. B to 1
// and then C to 2 gives A B C D E, while C first would end as A B D C E.
void UIGameplayUseCasePresenter::Resibling(const Model::MatchPtr& m)
{
    const auto stored = [this](const Position& p) {
        const auto it = siblingIndexes.find(p);
        // A position with no stored place counts as 0 here, and the restoring step then leaves its
        // picture where it is.
        return it == siblingIndexes.end() ? 0 : it->second;
    };
    // Matches are undone in reverse order, so restoring the lower place first puts both
    // pictures exactly where they were.
    if (stored(m->P2()) < stored(m->P1())) {
        RestoreSiblingPositionIfAny(m->P2());
        RestoreSiblingPositionIfAny(m->P1());
    } else {
        RestoreSiblingPositionIfAny(m->P1());
        RestoreSiblingPositionIfAny(m->P2());
    }
}

void UIGameplayUseCasePresenter::RestoreSiblingPositionIfAny(const Position& p)
{
    const auto it = siblingIndexes.find(p);
    if (it == siblingIndexes.end())
        return;
    if (UITile* tile = TileAt(p))
        tile->Object().SetSiblingIndex(it->second);
    // Used once: the next match at this position stores a new place.
    siblingIndexes.erase(it);
}

// Gives a list of its own, so that Clear can destroy the objects without walking Board's children
// while they change.
std::vector<GameObject*> UIGameplayUseCasePresenter::GetScreenUIObjects() const
{
    std::vector<GameObject*> objects;
    objects.reserve(Board->ChildCount());
    for (std::size_t i = 0; i < Board->ChildCount(); ++i)
        objects.push_back(&Board->Child(i));
    return objects;
}

void UIGameplayUseCasePresenter::Clear()
{
    for (GameObject* object : GetScreenUIObjects()) {
        // A picture taken by a match earlier in the frame may still be among the children, already
        // destroyed.
        if (!object->IsDestroyed())
            Engine::Scene::Destroy(*object);
    }
    // The pictures are gone at the end of the frame; nothing may reach them through the
    // map afterwards.
    uiTiles.clear();
    // These objects lie under MatchEffects, not under Board, so the loop above does not reach
    // them. They are stopped and hidden but kept for the next match.
    for (const Leaving& l : leaving) {
        l.tweener->Stop();
        l.object->SetActive(false);
    }
}

void UIGameplayUseCasePresenter::HandleTileClicked(const void* sender, const EventArgs&)
{
    // The cast relies on this handler being bound only to the click event of a UITile, as
    // MakeUITile does.
    const auto* tile = static_cast<const UITile*>(sender);
    // The handlers may take the tile off the board; its tile stays readable meanwhile.
    const Model::TilePtr clicked = tile->Tile();
    tileButtonClicked.Raise(this, API::TileButtonClickedEventArgs(clicked));
    // The handlers may have changed the selection or the board, so the marks are brought up to
    // date after them.
    UpdateTiles();
}

// Shows a copy of the tile that grows and fades while the real one is already gone. The copies are
// pooled: a new one is made only when all the others are in use. Without an effects layer the tile
// just disappears.
void UIGameplayUseCasePresenter::PlayLeaving(const UITile& tile)
{
    if (MatchEffects == nullptr)
        return;
    auto idle = std::find_if(leaving.begin(), leaving.end(), [](const Leaving& l) { return !l.object->ActiveSelf(); });
    if (idle == leaving.end()) {
        Leaving made;
        made.object = &MatchEffects->AddChild("Leaving");
        made.image = &made.object->AddComponent<Engine::Image>();
        // A fading picture must not catch presses meant for the tiles under it.
        made.image->SetRaycastTarget(false);
        made.object->AddComponent<Engine::CanvasGroup>();
        made.tweener = &made.object->AddComponent<Engine::Tweener>();
        // Bound once, when the entry is made; binding on each use would add one more handler every
        // time.
        made.tweener->Finished() += Bind<&UIGameplayUseCasePresenter::HandleLeavingFinished>(this);
        leaving.push_back(made);
        // Adding to the vector may move its elements, so the iterator is taken anew.
        idle = leaving.end() - 1;
    }
    const Engine::RectTransform& from = tile.Object().Transform();
    idle->object->Transform().CopyPlacement(from);
    idle->image->SetPicture(tile.TileImage()->GetPicture());
    // Colour and opacity are set afresh: the last fade left the entry at zero opacity, and the
    // tile's marks should not go along with the copy.
    idle->image->SetColor(UITile::AvailableColor);
    idle->object->GetComponent<Engine::CanvasGroup>()->SetAlpha(1.0F);
    idle->position = tile.Position();
    idle->object->SetActive(true);
    idle->tweener->ScaleTo(from.LocalScale() * MatchLift, MatchSeconds, Engine::Easing::EaseOut);
    idle->tweener->FadeTo(0.0F, MatchSeconds, Engine::Easing::EaseIn);
}

void UIGameplayUseCasePresenter::StopLeaving(const Position& p)
{
    for (const Leaving& l : leaving) {
        // A hidden entry still holds the position of its last use, so only active ones are
        // compared.
        if (l.object->ActiveSelf() && l.position == p) {
            l.tweener->Stop();
            l.object->SetActive(false);
        }
    }
}

void UIGameplayUseCasePresenter::HandleLeavingFinished(const void* sender, const Engine::TweenFinishedEventArgs& e)
{
    // Growing and fading each report their end. Only the fade's report hides the object, so it is
    // handled once and not cut short by the other.
    if (e.Property != Engine::AnimatedProperty::Alpha)
        return;
    for (const Leaving& l : leaving) {
        if (l.tweener == sender)
            l.object->SetActive(false);
    }
}

// The dialog is made active before its animator is triggered. A Hide trigger left from an earlier
// closing is cleared first, so that it cannot act against the new Show.
void UIGameplayUseCasePresenter::ShowDialog(GameObject& dialog)
{
    ModalOverlay->SetActive(true);
    dialog.SetActive(true);
    if (auto* animator = dialog.GetComponent<Engine::Animator>()) {
        animator->ResetTrigger("Hide");
        animator->SetTrigger("Show");
    }
}

void UIGameplayUseCasePresenter::SetControlsInteractable(bool value)
{
    SetInteractable(Undo, value);
    SetInteractable(Menu, value);
}

void UIGameplayUseCasePresenter::ShowGameOver(std::function<void()> onPlayAgainAction, std::function<void()> onPlayAnotherLevelAction)
{
    onPlayAgain = std::move(onPlayAgainAction);
    onPlayAnotherLevel = std::move(onPlayAnotherLevelAction);
    SetControlsInteractable(false);
    ShowDialog(*GameOverDialog);
}

void UIGameplayUseCasePresenter::ShowGameCompleted(std::function<void()> onPlayNextLevelAction)
{
    onPlayNextLevel = std::move(onPlayNextLevelAction);
    SetControlsInteractable(false);
    // With no dialog in the layout there is no button to wait for, so the action runs at once. It
    // was stored above because Run takes it from the field.
    if (GameCompletedDialog == nullptr) {
        Run(onPlayNextLevel);
        return;
    }
    ShowDialog(*GameCompletedDialog);
}

void UIGameplayUseCasePresenter::RequestReview()
{
    // Called at the end of each Draw, so the request can appear only over a fresh board. Outside
    // the Random mode the second check is not made at all.
    if (Context::QuilloryContext::CurrentGameMode() == Context::QuilloryContext::GameMode::Random
        && Review::Impl::ReviewUseCase::CanRequestReview())
        ShowReview();
}

void UIGameplayUseCasePresenter::ShowReview()
{
    SetControlsInteractable(false);
    ShowDialog(*ReviewDialog);
}

// Undoes ShowReview step by step, but hides the dialog directly instead of playing a closing
// animation.
void UIGameplayUseCasePresenter::CloseReview()
{
    ModalOverlay->SetActive(false);
    ReviewDialog->SetActive(false);
    SetControlsInteractable(true);
}

// The dialog is closed and the controls are given back before the request goes out, so the board
// is ready whatever comes of it.
void UIGameplayUseCasePresenter::HandleReviewRateAppButtonClicked()
{
    CloseReview();
    Review::Impl::ReviewUseCase::RequestReview();
}

void UIGameplayUseCasePresenter::HandleUlmiraBannerButtonClicked()
{
    Common::InterApp::InterApp::OpenUlmira();
}

} // namespace Korvanel::Games::Quillory::UseCases::Gameplay::ScreenUI::Impl
