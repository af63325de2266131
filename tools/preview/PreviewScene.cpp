/*
 * Builds the object tree of the previewer as templates: a settings panel on the left and two board
 * views sharing the rest. The backdrops and titles hang under one object and the boards under
 * another, so the scroll controller can move both boards together while their frames stay put. The
 * components that generate, display, edit and scroll sit on the root and are connected by pointers
 * to objects of the same tree.
 */
#include "tools/preview/PreviewScene.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "layouts/kit/LayoutKit.h"
#include "tools/preview/ConfigurationDisplayer.h"
#include "tools/preview/ConfigurationGenerator.h"
#include "tools/preview/GUIScrollViewController.h"
#include "tools/preview/PreviewSettingsPanel.h"

#include <string>

namespace Korvanel::Games::Quillory::Tools::Preview {

using Engine::Color;
using Engine::GameObject;
using Engine::Vector2;
using Layouts::Style;

namespace {

// Used both as the panel's width and as the left inset of the views' area, so the two meet without
// a gap.
constexpr float SettingsWidth = 250.0F;

Engine::Image& Fill(GameObject& object, Color color)
{
    auto& image = object.AddComponent<Engine::Image>();
    image.SetColor(color);
    // These images are decoration and should not count as targets for pointer hits.
    image.SetRaycastTarget(false);
    return image;
}

// A view's half of the area right of the settings: its backdrop and title stay put, its
// board scrolls.
GameObject& AddView(GameObject& root, GameObject& views, const char* name, const char* title, float from, float to)
{
    GameObject& backdrop = root.AddChild(std::string(name) + "Backdrop");
    Engine::RectTransform& b = backdrop.Transform();
    // Backdrop and board get the same horizontal anchors under different parents, which is what
    // keeps them lined up before any scrolling.
    b.SetAnchors({ from, 0.0F }, { to, 1.0F });
    b.SetOffsetMin({ 4.0F, 4.0F });
    b.SetOffsetMax({ -4.0F, -4.0F });
    Fill(backdrop, { 0.13F, 0.14F, 0.17F });
    GameObject& heading = Layouts::Place(backdrop, "Title", { 0.5F, 1.0F }, { 0.0F, -8.0F }, { 300.0F, 32.0F });
    Layouts::AddLabel(heading, title, Style::BodySize, Engine::TextAnchor::UpperCenter, Style::PanelTextColor);

    GameObject& board = views.AddChild(name);
    Engine::RectTransform& t = board.Transform();
    t.SetAnchors({ from, 0.0F }, { to, 1.0F });
    t.SetOffsetMin({ 4.0F, 4.0F });
    // Leaves room for the title at the top: 4 for the backdrop's margin, 8 for the title's offset
    // and 32 for its height make 44.
    t.SetOffsetMax({ -4.0F, -44.0F });
    return board;
}

} // namespace

Engine::Template PreviewScene::FlatTile()
{
    return [](GameObject& root) {
        root.SetName("Tile");
        root.Transform().SetSizeDelta(FlatTileUnit);
        // Two units on a side, less 1: with a unit of 16 by 20 the edge is 31 by 39, so tiles
        // lying two units apart show a thin gap between them.
        GameObject& edge = Layouts::Place(root, "Edge", Vector2::Half(), Vector2::Zero(), FlatTileUnit * 2.0F - Vector2 { 1.0F, 1.0F });
        Fill(edge, { 0.25F, 0.20F, 0.12F });
        GameObject& face = Layouts::Cover(edge, "Face", 1.5F);
        Fill(face, { 0.96F, 0.92F, 0.80F });
    };
}

Engine::Template PreviewScene::Template()
{
    return [](GameObject& root) {
        root.SetName("Preview");
        root.AddComponent<Engine::Canvas>().SetReferenceResolution({ 1280.0F, 720.0F });
        Fill(Layouts::Cover(root, "Background"), { 0.06F, 0.06F, 0.08F });

        GameObject& area = root.AddChild("Area");
        Engine::RectTransform& a = area.Transform();
        a.Stretch();
        // Only the left edge moves in. At the reference width of 1280 the area is 1030 wide, and
        // each view gets 515 before its margins.
        a.SetOffsetMin({ SettingsWidth, 0.0F });
        GameObject& views = Layouts::Cover(area, "Views");
        GameObject& board3D = AddView(area, views, "Board3D", "Cubes", 0.0F, 0.5F);
        GameObject& boardUI = AddView(area, views, "BoardUI", "Flat tiles", 0.5F, 1.0F);
        // The boards draw over both backdrops.
        views.SetAsLastSibling();

        GameObject& panel = Layouts::Place(root, "Settings", { 0.0F, 0.5F }, Vector2::Zero(), { SettingsWidth, 720.0F });
        Engine::RectTransform& p = panel.Transform();
        // Both anchors sit on the left edge but span the full height, so the size set below means
        // 250 wide and exactly as tall as the parent. This replaces the fixed 720 given to Place.
        p.SetAnchors({ 0.0F, 0.0F }, { 0.0F, 1.0F });
        p.SetPivot({ 0.0F, 0.5F });
        p.SetSizeDelta({ SettingsWidth, 0.0F });
        Fill(panel, Style::PanelColor);
        GameObject& text = Layouts::Cover(panel, "Label", 16.0F);
        // Starts empty; PreviewSettingsPanel writes the text when it starts.
        auto& label = Layouts::AddLabel(text, "", 20.0F, Engine::TextAnchor::UpperLeft, Style::PanelTextColor);

        // Has to be on the root: main.cpp's Run looks for the generator on the object this
        // template was applied to.
        auto& generator = root.AddComponent<ConfigurationGenerator>();
        auto& displayer = root.AddComponent<ConfigurationDisplayer>();
        displayer.SetBoard3D(&board3D);
        displayer.SetBoardUI(&boardUI);
        displayer.SetUITileTemplate(FlatTile());
        auto& settings = root.AddComponent<PreviewSettingsPanel>();
        settings.SetGenerator(&generator);
        settings.SetLabel(&label);
        root.AddComponent<GUIScrollViewController>().SetContent(&views);
    };
}

} // namespace Korvanel::Games::Quillory::Tools::Preview
