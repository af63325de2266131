/*
 * Moves keyboard focus between the buttons a click could reach and marks the focused one with a
 * ring. Update hides the ring when the pointer is used, and sends Tab to Step and Return or Space
 * to Activate; both collect the controls afresh before using them, since the tree may have changed
 * since the last key. The focus is kept as an instance id, while the ring is a child object that
 * comes and goes. Ring and navigator point at each other, so whichever goes first has to clear the
 * other's pointer.
 */
#include "engine/ui/FocusNavigator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FocusRing.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/HitTester.h"

#include <algorithm>

namespace Engine {

namespace {

// How far the ring stands off the control's edge, in the control's units.
constexpr float RingOutset = 3.0F;

} // namespace

bool FocusNavigator::IsRingShown() const
{
    return ring != nullptr && !ring->Object().IsDestroyed() && ring->Object().ActiveInHierarchy();
}

Button* FocusNavigator::FocusedButton() const
{
    if (!IsRingShown())
        return nullptr;
    // Read from the ring's parent and not from `controls`, whose pointers may be stale since the
    // last key.
    GameObject* control = ring->Object().Parent();
    return control == nullptr ? nullptr : control->GetComponent<Button>();
}

void FocusNavigator::HideRing()
{
    if (ring == nullptr)
        return;
    // Unlinked first, so that the ring's OnDestroy does not call back here, whenever the world
    // runs it.
    ring->SetNavigator(nullptr);
    GetWorld().Destroy(ring->Object());
    ring = nullptr;
}

void FocusNavigator::HandleRingDestroyed(const FocusRing& gone)
{
    if (ring == &gone)
        ring = nullptr;
}

void FocusNavigator::OnDestroy()
{
    // The ring can outlive this navigator, and its OnDestroy would then call through a dangling
    // pointer.
    if (ring != nullptr)
        ring->SetNavigator(nullptr);
    ring = nullptr;
}

void FocusNavigator::Update()
{
    // The pointer comes first, so a Tab in the same frame can still bring the ring back.
    if (Input::PointerUsed())
        HideRing();
    if (!Input::AnyKeyDown())
        return;
    if (Input::GetKeyDown(KeyCode::Tab))
        Step(Input::GetKey(KeyCode::Shift) ? -1 : 1);
    else if (Input::GetKeyDown(KeyCode::Return) || Input::GetKeyDown(KeyCode::Space))
        Activate();
}

void FocusNavigator::CollectControls(std::vector<Button*>& out)
{
    out.clear();
    auto* canvas = Object().GetComponent<Canvas>();
    if (canvas == nullptr)
        return;
    // Takes in a new window size before the surface bounds are used to judge the centres below.
    canvas->Refresh();
    const Vector2 surface = canvas->Size();
    candidates.clear();
    Object().GetComponentsInChildren<Button>(candidates);
    entries.clear();
    for (Button* button : candidates) {
        if (!button->IsActiveAndEnabled() || !button->Interactable() || !button->TabStop()
            || button->Object().IsDestroyed())
            continue;
        const RectTransform& t = button->Object().Transform();
        const Rect local = t.LocalRect();
        const Vector2 centre = t.LocalToWorld().Apply(local.Center());
        if (local.width <= 0.0F || local.height <= 0.0F || centre.x < 0.0F || centre.y < 0.0F || centre.x > surface.x
            || centre.y > surface.y)
            continue;
        // What a click at its middle would reach: this leaves out what is faded, let
        // through or covered.
        Graphic* hit = HitTester::Raycast(Object(), centre);
        if (hit == nullptr || HitTester::ButtonFor(*hit) != button)
            continue;
        entries.push_back({ button, centre, t.WorldRect().Size() });
    }
    // Rows from the top: a control joins the row of the one above it when their middles are
    // within half the smaller height; each row then goes from the left.
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.centre.y > b.centre.y; });
    // Each entry is compared with the first of its row, not with its neighbour, so a row cannot
    // drift downwards. With heights of 40 the limit is 20: middles at 100, 85 and 75 put the first
    // two in one row, and 75 starts the next.
    for (std::size_t start = 0; start < entries.size();) {
        std::size_t end = start + 1;
        while (end < entries.size()
            && entries[start].centre.y - entries[end].centre.y
                < 0.5F * std::min(entries[start].size.y, entries[end].size.y))
            ++end;
        std::stable_sort(entries.begin() + static_cast<std::ptrdiff_t>(start), entries.begin() + static_cast<std::ptrdiff_t>(end),
            [](const Entry& a, const Entry& b) { return a.centre.x < b.centre.x; });
        start = end;
    }
    for (const Entry& e : entries)
        out.push_back(e.button);
}

int FocusNavigator::FocusedIndex() const
{
    // Matched by id, because the button focused last may have been destroyed; callers must have
    // filled `controls` just before.
    for (std::size_t i = 0; i < controls.size(); ++i) {
        if (controls[i]->Object().InstanceId() == focusedId)
            return static_cast<int>(i);
    }
    return -1;
}

void FocusNavigator::Step(int direction)
{
    CollectControls(controls);
    if (controls.empty()) {
        HideRing();
        return;
    }
    const int count = static_cast<int>(controls.size());
    const int at = FocusedIndex();
    int next = 0;
    // A focus that no longer counts restarts from one end, and a hidden ring reappears where it
    // was. Otherwise the focus moves and wraps: with three controls, stepping back from 0 gives
    // (-1 % 3 + 3) % 3 = 2, where the added count is needed because % keeps the sign of -1.
    if (at < 0)
        next = direction > 0 ? 0 : count - 1;
    else if (!IsRingShown())
        next = at;
    else
        next = ((at + direction) % count + count) % count;
    Focus(*controls[static_cast<std::size_t>(next)]);
}

void FocusNavigator::Activate()
{
    if (!IsRingShown())
        return;
    CollectControls(controls);
    const int at = FocusedIndex();
    if (at < 0) {
        // What was focused cannot be clicked now (a panel came over it): show where the
        // focus is instead of clicking blind.
        if (controls.empty())
            HideRing();
        else
            Focus(*controls.front());
        return;
    }
    // NOTE: the click may replace the whole screen, this navigator's control included.
    controls[static_cast<std::size_t>(at)]->Click();
}

void FocusNavigator::Focus(Button& button)
{
    // Stored apart from the ring, so the focus survives HideRing.
    focusedId = button.Object().InstanceId();
    // The ring is already here, as when Tab wraps around a single control.
    if (ring != nullptr && ring->Object().Parent() == &button.Object() && !ring->Object().IsDestroyed())
        return;
    HideRing();
    GameObject& object = button.Object().AddChild("FocusRing");
    object.Transform().Stretch();
    // Pushes the stretched rectangle out on each side: around a 100 by 40 control it measures 106
    // by 46.
    object.Transform().SetOffsetMin({ -RingOutset, -RingOutset });
    object.Transform().SetOffsetMax({ RingOutset, RingOutset });
    ring = &object.AddComponent<FocusRing>();
    ring->SetNavigator(this);
}

} // namespace Engine
