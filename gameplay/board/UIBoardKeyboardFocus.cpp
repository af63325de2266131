/*
 * Reads the keys once a frame and turns them into a focus on one free tile, marked by a ring. The
 * focus is kept as a board position, not as a pointer to a tile, because a match destroys a tile's
 * picture and an undo makes a new one; the presenter is asked for the tile each time. Keys are
 * handled first; then, while the ring shows, the focus is checked against the board again and the
 * ring is put back over its picture. Moves and clicks first pass the same hit test, so a covered
 * board does not answer.
 */
#include "gameplay/board/UIBoardKeyboardFocus.h"

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/FocusRing.h"
#include "engine/ui/HitTester.h"
#include "gameplay/board/UIGameplayUseCasePresenter.h"
#include "gameplay/board/UITile.h"

#include <cmath>
#include <limits>

namespace Korvanel::Games::Quillory::UseCases::Gameplay::ScreenUI::Impl {

using Engine::Input;
using Engine::KeyCode;
using Engine::Vector2;

namespace {

// A tile counts as lying in a key's direction when it is at least this part of a tile's
// width (or height) that way; sideways distance weighs this much more than distance ahead.
constexpr float AheadShare = 0.25F;
constexpr float SidewaysWeight = 2.0F;
// Points tried over a picture whose middle is covered (by a higher stack beside it).
constexpr int ProbeSteps = 8;

float Dot(Vector2 a, Vector2 b)
{
    return a.x * b.x + a.y * b.y;
}

} // namespace

// The stored position outlives a hidden ring, so it is given out only while the ring shows.
std::optional<Model::Position> UIBoardKeyboardFocus::FocusedPosition() const
{
    if (!shown)
        return std::nullopt;
    return focused;
}

// The layer has to be set before this runs: without it no ring is made, and Update then returns at
// once on every frame.
void UIBoardKeyboardFocus::Awake()
{
    if (focusLayer == nullptr)
        return;
    ringObject = &focusLayer->AddChild("TileFocusRing");
    ring = &ringObject->AddComponent<Engine::FocusRing>();
    ringObject->SetActive(false);
}

void UIBoardKeyboardFocus::Update()
{
    if (presenter == nullptr || ringObject == nullptr)
        return;
    // Comes before the keys, so an arrow pressed in the same frame finds the ring hidden and
    // brings it back instead of moving it.
    if (Input::PointerUsed() || Input::GetKeyDown(KeyCode::Tab))
        Hide();
    if (Input::AnyKeyDown()) {
        if (Input::GetKeyDown(KeyCode::Z) && Input::GetKey(KeyCode::Control))
            PressUndo();
        // One arrow counts per frame, the first in this order. Up is positive y.
        if (Input::GetKeyDown(KeyCode::LeftArrow))
            HandleArrow({ -1.0F, 0.0F });
        else if (Input::GetKeyDown(KeyCode::RightArrow))
            HandleArrow({ 1.0F, 0.0F });
        else if (Input::GetKeyDown(KeyCode::UpArrow))
            HandleArrow({ 0.0F, 1.0F });
        else if (Input::GetKeyDown(KeyCode::DownArrow))
            HandleArrow({ 0.0F, -1.0F });
        else if (shown && (Input::GetKeyDown(KeyCode::Return) || Input::GetKeyDown(KeyCode::Space)))
            Tap();
    }
    // Comes after the keys, so that a tile they took or covered is replaced as the focus before
    // the frame ends.
    if (shown)
        Follow();
}

// With the ring hidden, an arrow only brings it back and its direction is not used. With the ring
// showing, a key with no free tile that way keeps the current tile as the target, so the ring
// stays where it is.
void UIBoardKeyboardFocus::HandleArrow(Vector2 direction)
{
    UITile* current = Focused();
    UITile* target = nullptr;
    if (!shown) {
        if (current != nullptr && IsFree(*current))
            target = current;
        else if (const auto middle = BoardMiddle())
            target = NearestFree(*middle);
    } else if (current != nullptr) {
        target = NextFree(*current, direction);
        if (target == nullptr)
            target = current;
    }
    if (target == nullptr)
        return;
    // A dialog or a menu over the board holds its clicks, and its keys with them.
    const auto* button = target->Object().GetComponent<Engine::Button>();
    if (button == nullptr || !ClickablePoint(*button))
        return;
    // Hides the ring of the other controls, so that two rings do not show at once.
    if (auto* navigator = Engine::Scene::FindObjectOfType<Engine::FocusNavigator>())
        navigator->HideRing();
    FocusOn(*target);
}

// The click is sent to the button directly and would get past anything lying over the board, so
// the hit test is made by hand first.
void UIBoardKeyboardFocus::Tap()
{
    UITile* tile = Focused();
    if (tile == nullptr)
        return;
    auto* button = tile->Object().GetComponent<Engine::Button>();
    if (button == nullptr || !ClickablePoint(*button))
        return;
    // NOTE: the tap may take the tile off the board; Follow finds the next one.
    button->Click();
}

// Works with or without the ring, but only where a pointer could press the control: active,
// interactable and not covered.
void UIBoardKeyboardFocus::PressUndo()
{
    Engine::Button* undo = presenter->GetUndo();
    if (undo == nullptr || !undo->IsActiveAndEnabled() || !undo->Interactable() || !ClickablePoint(*undo))
        return;
    undo->Click();
}

// Leaves focused and lastCentre as they are, so the next arrow can return to the same tile.
void UIBoardKeyboardFocus::Hide()
{
    shown = false;
    if (ringObject != nullptr)
        ringObject->SetActive(false);
}

// Runs on each frame the ring shows. lastCentre was recorded while the tile was still there, so it
// can stand in for a tile that has since left. With no free tile at all, the ring hides.
void UIBoardKeyboardFocus::Follow()
{
    UITile* tile = Focused();
    if (tile == nullptr || !IsFree(*tile))
        tile = NearestFree(lastCentre);
    if (tile == nullptr) {
        Hide();
        return;
    }
    FocusOn(*tile);
}

void UIBoardKeyboardFocus::FocusOn(UITile& tile)
{
    focused = tile.Position();
    lastCentre = CentreOf(tile);
    shown = true;
    PlaceRing(tile);
    ringObject->SetActive(true);
}

void UIBoardKeyboardFocus::PlaceRing(const UITile& tile)
{
    // The layer lies over the board like the board's own container, so the picture's own
    // placement puts the ring on it.
    const Engine::RectTransform& from = tile.Object().Transform();
    // The presenter shifts the board to centre it, so the layer takes the same shift before the
    // ring copies the tile's local placement.
    if (const Engine::GameObject* board = tile.Object().Parent())
        focusLayer->Transform().SetAnchoredPosition(board->Transform().AnchoredPosition());
    ringObject->Transform().CopyPlacement(from);
    // A picture at scale 0.5 gets a ring set twice as thick, which shows at the default thickness
    // once scaled. A scale of zero or less counts as 1, which keeps the division valid.
    const float scale = from.LocalScale().x > 0.0F ? from.LocalScale().x : 1.0F;
    ring->SetThickness(Engine::FocusRing::DefaultThickness / scale);
}

UITile* UIBoardKeyboardFocus::Focused() const
{
    if (!focused)
        return nullptr;
    return presenter->TileAt(*focused);
}

bool UIBoardKeyboardFocus::IsFree(const UITile& tile) const
{
    const Model::Arrangement* arrangement = presenter->GetBoardProperties().ARRANGEMENT;
    return arrangement != nullptr && !tile.Object().IsDestroyed()
        && arrangement->CurrentConfiguration().IsAvailable(tile.Position());
}

// Taken through the world transform from the middle of the local rectangle, so the result does not
// depend on where the pivot lies.
Vector2 UIBoardKeyboardFocus::CentreOf(const UITile& tile)
{
    const Engine::RectTransform& t = tile.Object().Transform();
    return t.LocalToWorld().Apply(t.LocalRect().Center());
}

// Compares squared distances, which order the same as real ones. On a tie the tile met first
// stays; null means that no tile is free.
UITile* UIBoardKeyboardFocus::NearestFree(Vector2 to) const
{
    UITile* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (const auto& [p, tile] : presenter->UITiles()) {
        if (!IsFree(*tile))
            continue;
        const Vector2 d = CentreOf(*tile) - to;
        const float distance = Dot(d, d);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = tile;
        }
    }
    return best;
}

UITile* UIBoardKeyboardFocus::NextFree(const UITile& from, Vector2 direction) const
{
    const Vector2 origin = CentreOf(from);
    const Vector2 size = from.Object().Transform().WorldRect().Size();
    // For a tile 80 wide, a left or right key needs a centre at least 20 further that way. This
    // keeps out tiles behind, and those nearly straight above or below.
    const float ahead = AheadShare * (direction.x != 0.0F ? size.x : size.y);
    const Vector2 sideways { -direction.y, direction.x };
    UITile* best = nullptr;
    float bestCost = std::numeric_limits<float>::max();
    for (const auto& [p, tile] : presenter->UITiles()) {
        if (tile == &from || !IsFree(*tile))
            continue;
        const Vector2 d = CentreOf(*tile) - origin;
        const float along = Dot(d, direction);
        if (along < ahead)
            continue;
        const float across = SidewaysWeight * std::fabs(Dot(d, sideways));
        // A tile 100 ahead and 30 aside costs 100² + 60² = 13600, so one 110 straight ahead, at
        // 12100, wins over it.
        const float cost = along * along + across * across;
        if (cost < bestCost) {
            bestCost = cost;
            best = tile;
        }
    }
    return best;
}

// The middle of the box around all tile centres, free or not. With no tiles the two starting
// extremes would cancel out to (0, 0) and look like a real point, hence the early return.
std::optional<Vector2> UIBoardKeyboardFocus::BoardMiddle() const
{
    if (presenter->UITiles().empty())
        return std::nullopt;
    Vector2 lo { std::numeric_limits<float>::max(), std::numeric_limits<float>::max() };
    Vector2 hi { -std::numeric_limits<float>::max(), -std::numeric_limits<float>::max() };
    for (const auto& [p, tile] : presenter->UITiles()) {
        const Vector2 c = CentreOf(*tile);
        lo = { std::fmin(lo.x, c.x), std::fmin(lo.y, c.y) };
        hi = { std::fmax(hi.x, c.x), std::fmax(hi.y, c.y) };
    }
    return (lo + hi) * 0.5F;
}

std::optional<Vector2> UIBoardKeyboardFocus::ClickablePoint(const Engine::Button& button) const
{
    Engine::Canvas* surface = presenter->RootSurface();
    if (surface == nullptr)
        return std::nullopt;
    Engine::GameObject& root = surface->Object();
    // The graphic hit must lead back to this very button; another tile, a dialog or an overlay at
    // that point does not count.
    const auto reaches = [&](Vector2 at) {
        Engine::Graphic* hit = Engine::HitTester::Raycast(root, at);
        return hit != nullptr && Engine::HitTester::ButtonFor(*hit) == &button;
    };
    const Engine::RectTransform& t = button.Object().Transform();
    const Engine::Rect local = t.LocalRect();
    const Engine::Affine2D toWorld = t.LocalToWorld();
    const Vector2 middle = toWorld.Apply(local.Center());
    if (reaches(middle))
        return middle;
    // Tries 7 by 7 inner points at eighths of the picture, leaving out its edges: for a width of
    // 80, at 10, 20 and so on to 70. The first that reaches the button is enough.
    for (int y = 1; y < ProbeSteps; ++y) {
        for (int x = 1; x < ProbeSteps; ++x) {
            const Vector2 at = toWorld.Apply({ local.x + local.width * static_cast<float>(x) / static_cast<float>(ProbeSteps),
                local.y + local.height * static_cast<float>(y) / static_cast<float>(ProbeSteps) });
            if (reaches(at))
                return at;
        }
    }
    return std::nullopt;
}

} // namespace Korvanel::Games::Quillory::UseCases::Gameplay::ScreenUI::Impl
