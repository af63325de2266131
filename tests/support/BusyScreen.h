#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <string>

namespace Support {

// A screen like a full board: a Canvas over `objects` UI objects, most of them tile
// pictures with an image, a button and an idle animation controller, the rest labels, in
// ten panels. Nothing in it changes by itself.
inline Engine::GameObject& BuildBusyScreen(Engine::World& world, int objects = 300)
{
    using namespace Engine;
    GameObject& canvas = world.CreateObject("Canvas");
    canvas.AddComponent<Canvas>();
    int made = 0;
    for (int p = 0; made < objects; ++p) {
        GameObject& panel = canvas.AddChild("Panel" + std::to_string(p));
        panel.Transform().Stretch();
        ++made;
        for (int i = 0; i < 29 && made < objects; ++i, ++made) {
            GameObject& item = panel.AddChild("Item" + std::to_string(i));
            item.Transform().SetAnchoredPosition({ static_cast<float>(i * 10), static_cast<float>(p * 40) });
            if (i % 5 == 4) {
                item.AddComponent<Text>().SetText("<b>Label</b> " + std::to_string(i));
                continue;
            }
            item.AddComponent<Image>();
            item.AddComponent<Button>();
            auto& animator = item.AddComponent<Animator>();
            animator.AddState("Unanimated").AddTween(Tween::Scale(Vector2::One(), Vector2::One(), 0.0F));
            animator.AddState("Hinted", true).AddTween(Tween::Scale(Vector2::One(), Vector2 { 1.1F, 1.1F }, 0.5F));
            animator.AddTransition("", "Hinted", "Hinted");
            animator.AddTransition("", "Unanimated", "Unanimated");
        }
    }
    return canvas;
}

} // namespace Support
