#pragma once

#include "engine/core/GameObject.h"
#include "engine/headless/TestDriver.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HitTester.h"

namespace Quillory::Testing {

// Taps a tile where it shows, as a player does: a tile beside a higher stack may be hidden
// at its middle by the stack's pictures, so the first point of a 7 by 7 grid over the tile
// that reaches its own button is tapped. False when no point does.
inline bool TapWhereVisible(Engine::TestDriver& driver, Engine::GameObject& surface, Engine::GameObject& tile)
{
    const Engine::Rect r = tile.Transform().WorldRect();
    for (int y = 1; y < 8; ++y) {
        for (int x = 1; x < 8; ++x) {
            const Engine::Vector2 at { r.x + r.width * static_cast<float>(x) / 8.0F, r.y + r.height * static_cast<float>(y) / 8.0F };
            Engine::Graphic* hit = Engine::HitTester::Raycast(surface, at);
            if (hit != nullptr && Engine::HitTester::ButtonFor(*hit) == tile.GetComponent<Engine::Button>())
                return driver.ClickAt(surface.GetComponent<Engine::Canvas>()->CanvasToScreen(at));
        }
    }
    return false;
}

} // namespace Quillory::Testing
