/*
 * Builds a template that gives its root a canvas with the platform scenes' resolution, the game's
 * board and a QuilloryGenerator set to the given level.
 */
#include "tools/preview/GameLoopScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "layouts/gameplay/BoardLayout.h"
#include "layouts/platform/PlatformSceneLayout.h"
#include "tools/preview/QuilloryGenerator.h"

namespace Korvanel::Games::Quillory::Tools::Preview {

using Layouts::PlatformSceneLayout;

Engine::Template GameLoopScene::Template(std::int32_t seed, std::int32_t numberOfTiles)
{
    // Captured by value, since the template runs after this function has returned.
    return [seed, numberOfTiles](Engine::GameObject& root) {
        root.SetName("GameLoop");
        auto& canvas = root.AddComponent<Engine::Canvas>();
        canvas.SetReferenceResolution({ PlatformSceneLayout::ReferenceWidth, PlatformSceneLayout::ReferenceHeight });
        canvas.SetMatchWidthOrHeight(PlatformSceneLayout::MatchWidthOrHeight);
        Engine::Scene::Instantiate(Layouts::BoardLayout::Template(), root);
        auto& loop = root.AddComponent<QuilloryGenerator>();
        // GenerateGame reads both values when the component starts and looks for the board's
        // presenter in the scene, so the level and the board have to be in place before then.
        loop.SetSeed(seed);
        loop.SetNumberOfTiles(numberOfTiles);
    };
}

} // namespace Korvanel::Games::Quillory::Tools::Preview
