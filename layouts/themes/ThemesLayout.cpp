/*
 * Builds the theme chooser's panel and its row of buttons from one table, so a theme's picture,
 * colour, marker setter and click handler stand together in a single row. The template sets up the
 * root and the presenter first, then builds a slot for each table row, giving the presenter that
 * slot's marker image and binding the button's click to it. The presenter must therefore exist
 * before the slots do. One helper makes the picture paths, both for loading and for the list given
 * to callers.
 */
#include "layouts/themes/ThemesLayout.h"

#include "base/Delegate.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "gameplay/themes/ThemeFactory.h"
#include "gameplay/themes/UIThemesUseCasePresenter.h"
#include "layouts/kit/LayoutKit.h"
#include "layouts/kit/PictureLoader.h"

#include <array>
#include <string>

namespace Korvanel::Games::Quillory::Layouts {

using namespace Engine;
using UseCases::Gameplay::ScreenUI::Impl::ThemeFactory;
using Themes = ThemeFactory::Themes;

namespace {

constexpr float Padding = 16.0F;
constexpr float SlotWidth = 112.0F;
// What the margins and five slots leave, shared among four gaps: (640 - 32 - 560) / 4 = 12. The
// slots start at 16, 140, 264, 388 and 512, and the last ends at 624, one padding short of the
// edge.
constexpr float Gap = (ThemesLayout::Width - 2.0F * Padding - 5.0F * SlotWidth) / 4.0F;
constexpr float ButtonHeight = 128.0F;
constexpr float NameHeight = 28.0F;
constexpr float NameSize = 18.0F;
// The tile pictures' shape (4 by 5), a little inside the button.
constexpr Vector2 TileSize { 76.0F, 95.0F };
// Half the gap: the rings of two neighbours, each reaching 6 units out of its button, would touch
// but not overlap. A wider frame needs a wider gap.
constexpr float FrameWidth = 6.0F;
constexpr float CheckSize = 30.0F;

struct Choice {
    Themes theme;
    // The tile that stands for the theme, in its tile set.
    const char* tile;
    // The main colour of the theme's background.
    Color color;
    void (UIThemesUseCasePresenter::*setMarker)(Image*);
    Base::Delegate<void()> (*handler)(UIThemesUseCasePresenter*);
};

// Takes the handler as a template argument, so each instantiation has the same plain function type
// and fits the table's handler field, although the presenter is known only later.
template <auto Handler>
Base::Delegate<void()> BindTo(UIThemesUseCasePresenter* presenter)
{
    return Base::Bind<Handler>(presenter);
}

// Table order is the order on screen, left to right. Gap counts on five slots, so adding a theme
// means changing it too.
const std::array<Choice, 5> Choices { {
    { Themes::Cards, "21-Characters1", { 0.12F, 0.45F, 0.30F }, &UIThemesUseCasePresenter::SetCardsThemeSelection,
        &BindTo<&UIThemesUseCasePresenter::HandleCardsButtonClicked> },
    { Themes::Classic, "00-RedDragon", { 0.16F, 0.40F, 0.30F }, &UIThemesUseCasePresenter::SetClassicThemeSelection,
        &BindTo<&UIThemesUseCasePresenter::HandleClassicButtonClicked> },
    { Themes::Christmas, "00-RedDragon", { 0.12F, 0.19F, 0.38F }, &UIThemesUseCasePresenter::SetChristmasThemeSelection,
        &BindTo<&UIThemesUseCasePresenter::HandleChristmasThemeSelection> },
    { Themes::Characters, "00-RedDragon", { 0.21F, 0.26F, 0.36F }, &UIThemesUseCasePresenter::SetCharactersThemeSelection,
        &BindTo<&UIThemesUseCasePresenter::HandleCharactersThemeSelection> },
    { Themes::Easter, "12-Dots1", { 0.55F, 0.76F, 0.90F }, &UIThemesUseCasePresenter::SetEasterThemeSelection,
        &BindTo<&UIThemesUseCasePresenter::HandleEasterThemeSelection> },
} };

std::string TilePath(const Choice& choice)
{
    return ThemeFactory::Get(choice.theme).TileSetFilePath + "/" + choice.tile;
}

Image& AddImage(GameObject& object, Color color, bool raycastTarget)
{
    auto& image = object.AddComponent<Image>();
    image.SetColor(color);
    image.SetRaycastTarget(raycastTarget);
    return image;
}

void BuildChoice(GameObject& root, UIThemesUseCasePresenter& presenter, const Choice& choice, int index)
{
    const std::string name = ThemeFactory::ToString(choice.theme);
    const float x = Padding + static_cast<float>(index) * (SlotWidth + Gap);
    GameObject& slot = Place(root, name, { 0.0F, 1.0F }, { x, -Padding }, { SlotWidth, ButtonHeight + NameHeight + 4.0F });
    slot.Transform().SetPivot({ 0.0F, 1.0F });

    GameObject& button = Place(slot, name + "Button", { 0.5F, 1.0F }, { 0.0F, 0.0F }, { SlotWidth, ButtonHeight });
    button.Transform().SetPivot({ 0.5F, 1.0F });
    AddImage(button, choice.color, true);
    button.AddComponent<Button>().OnClick().AddListener(choice.handler(&presenter));
    GameObject& tile = Place(button, "Tile", { 0.5F, 0.5F }, { 0.0F, 0.0F }, TileSize);
    // Starts disabled so that no blank white rectangle hides the theme's colour before the picture
    // arrives. It takes no raycasts, which leaves a click on the tile to the button.
    AddImage(tile, Color::White(), false).SetEnabled(false);
    tile.AddComponent<PictureLoader>().SetPath(TilePath(choice));

    // Over the button: a check mark in the top right corner of a ring around it. The mark
    // is the marker's image; the ring's four sides hang from its corner.
    const Vector2 ring { SlotWidth + 2.0F * FrameWidth, ButtonHeight + 2.0F * FrameWidth };
    GameObject& marker = Place(slot, name + "ThemeSelection", { 1.0F, 1.0F }, { FrameWidth, FrameWidth }, { CheckSize, CheckSize });
    Image& markerImage = AddImage(marker, Style::AccentColor, false);
    // Offsets run from the marker's corner. The ring is 124 by 140, so the bottom side lies at 6 -
    // 140 = -134 and the left one at 6 - 124 = -118, which keeps their thickness inside the ring.
    const struct {
        const char* name;
        Vector2 position;
        Vector2 size;
    } sides[] = {
        { "Top", { 0.0F, 0.0F }, { ring.x, FrameWidth } },
        { "Right", { 0.0F, 0.0F }, { FrameWidth, ring.y } },
        { "Bottom", { 0.0F, FrameWidth - ring.y }, { ring.x, FrameWidth } },
        { "Left", { FrameWidth - ring.x, 0.0F }, { FrameWidth, ring.y } },
    };
    for (const auto& side : sides)
        AddImage(Place(marker, side.name, { 1.0F, 1.0F }, side.position, side.size), Style::AccentColor, false);
    AddLabel(Cover(marker, "Mark"), "<b>\u2713</b>", 22.0F, TextAnchor::MiddleCenter, Style::AccentTextColor);
    (presenter.*choice.setMarker)(&markerImage);

    // As wide as a slot plus a gap, 124 units, so a long name may spill over its slot while
    // neighbouring captions only meet.
    GameObject& caption = Place(slot, "Name", { 0.5F, 0.0F }, { 0.0F, 0.0F }, { SlotWidth + Gap, NameHeight });
    caption.Transform().SetPivot({ 0.5F, 0.0F });
    AddLabel(caption, name, NameSize, TextAnchor::MiddleCenter, Style::PanelTextColor);
}

} // namespace

Template ThemesLayout::Template()
{
    return [](GameObject& root) {
        root.SetName("Themes");
        RectTransform& t = root.Transform();
        t.SetAnchors({ 0.5F, 0.0F }, { 0.5F, 0.0F });
        t.SetPivot({ 0.5F, 0.0F });
        t.SetAnchoredPosition({ 0.0F, Style::Margin });
        t.SetSizeDelta({ Width, Height });
        AddImage(root, Style::PanelColor, false);
        // Created once the whole tree is built, it then shows the current theme's marker.
        auto& presenter = root.AddComponent<UIThemesUseCasePresenter>();
        for (std::size_t i = 0; i < Choices.size(); ++i)
            BuildChoice(root, presenter, Choices[i], static_cast<int>(i));
    };
}

std::vector<std::string> ThemesLayout::TilePaths()
{
    std::vector<std::string> paths;
    for (const Choice& choice : Choices)
        paths.push_back(TilePath(choice));
    return paths;
}

} // namespace Korvanel::Games::Quillory::Layouts
