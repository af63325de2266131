/*
 * Computes positions, sizes and scales for the menu's parts from the size of the object it sits
 * on. Arrange works from the outside in: the header fixes the top limit, the chooser and perhaps
 * the community button raise the bottom limit, and the cards are scaled into what remains. Null
 * parts are skipped and take no room.
 */
#include "layouts/mainmenu/MainMenuArranger.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "layouts/kit/LayoutKit.h"

#include <algorithm>

namespace Korvanel::Games::Quillory::Layouts {

using Engine::Vector2;

namespace {

constexpr float Gap = 16.0F;
constexpr float DateHeight = 32.0F;
// The heading at its size for one line on a landscape surface, for two on a portrait one.
constexpr float RowTitleSize = 40.0F;
constexpr float RowTitleHeight = 52.0F;
constexpr float GridTitleSize = 34.0F;
constexpr float GridTitleHeight = 92.0F;

} // namespace

MainMenuArranger::MainMenuArranger(Parts value)
    : parts(value)
{
    TakePartInAnimationPhase();
}

void MainMenuArranger::Animate(float)
{
    // Only the surface's size is compared: a part that changes its own size does not cause a new
    // arrangement.
    if (Object().Transform().Size() != arrangedFor)
        Arrange();
}

void MainMenuArranger::Arrange()
{
    const Vector2 size = Object().Transform().Size();
    arrangedFor = size;
    // A square surface counts as a row.
    row = size.x >= size.y;

    const float titleHeight = row ? RowTitleHeight : GridTitleHeight;
    if (parts.title != nullptr) {
        parts.title->SetFontSize(row ? RowTitleSize : GridTitleSize);
        // The title is stretched across the header, so a negative width means a margin on both
        // sides.
        parts.title->Object().Transform().SetSizeDelta({ -2.0F * Style::Margin, titleHeight });
    }
    if (parts.date != nullptr)
        parts.date->Transform().SetAnchoredPosition({ 0.0F, -titleHeight });
    const float headerHeight = titleHeight + DateHeight;
    if (parts.header != nullptr)
        parts.header->Transform().SetSizeDelta({ 0.0F, headerHeight });
    // Measured upwards from the bottom edge: on 1280 by 720 the header is 52 + 32 = 84 high, and
    // top is 720 - 24 - 84 = 612.
    const float top = size.y - Style::Margin - headerHeight;

    // The chooser keeps its own size unless the surface is narrower.
    float bottom = Style::Margin;
    float chooserWidth = 0.0F;
    if (parts.themes != nullptr) {
        Engine::RectTransform& t = parts.themes->Transform();
        // The size delta is never written here, so repeated arrangements start from the unscaled
        // size and the scale does not compound.
        const Vector2 chooser = t.SizeDelta();
        const float scale = std::min(1.0F, (size.x - 2.0F * Gap) / chooser.x);
        t.SetLocalScale({ scale, scale });
        t.SetAnchoredPosition({ 0.0F, Style::Margin });
        chooserWidth = chooser.x * scale;
        bottom += chooser.y * scale;
    }
    if (parts.community != nullptr) {
        Engine::RectTransform& t = parts.community->Transform();
        t.SetSizeDelta(CommunitySize);
        // The chooser is centred, so half the leftover width is free on each side; the button
        // needs 184 + 48 = 232 of it. In the corner it leaves `bottom` alone, otherwise it raises
        // it by 72.
        if ((size.x - chooserWidth) / 2.0F >= CommunitySize.x + 2.0F * Style::Margin) {
            t.SetAnchors({ 1.0F, 0.0F }, { 1.0F, 0.0F });
            t.SetPivot({ 1.0F, 0.0F });
            t.SetAnchoredPosition({ -Style::Margin, Style::Margin });
        } else {
            t.SetAnchors({ 0.5F, 0.0F }, { 0.5F, 0.0F });
            t.SetPivot({ 0.5F, 0.0F });
            t.SetAnchoredPosition({ 0.0F, bottom + Gap });
            bottom += Gap + CommunitySize.y;
        }
    }

    // The cards: a row of five, or three above two.
    const Vector2 block = row ? Vector2 { 5.0F * CardSize.x + 4.0F * CardGap, CardSize.y }
                              : Vector2 { 3.0F * CardSize.x + 2.0F * CardGap, 2.0F * CardSize.y + CardGap };
    for (std::size_t n = 0; n < parts.cards.size(); ++n) {
        if (parts.cards[n] == nullptr)
            continue;
        Vector2 at;
        if (row) {
            at = { static_cast<float>(n) * (CardSize.x + CardGap), 0.0F };
        } else if (n < 3) {
            at = { static_cast<float>(n) * (CardSize.x + CardGap), 0.0F };
        } else {
            // Centres two cards under three: (628 - 412) / 2 = 108, so the lower cards start at x
            // 108 and 324.
            const float indent = (block.x - (2.0F * CardSize.x + CardGap)) / 2.0F;
            at = { indent + static_cast<float>(n - 3) * (CardSize.x + CardGap), -(CardSize.y + CardGap) };
        }
        Engine::RectTransform& t = parts.cards[n]->Transform();
        t.SetAnchors({ 0.0F, 1.0F }, { 0.0F, 1.0F });
        t.SetPivot({ 0.0F, 1.0F });
        t.SetAnchoredPosition(at);
        t.SetSizeDelta(CardSize);
    }
    if (parts.levels != nullptr) {
        const Vector2 room { size.x - 2.0F * Style::Margin, top - bottom - 2.0F * Gap };
        // A portrait surface has height to spare: the cards may grow a little into it.
        const float largest = row ? 1.0F : 1.1F;
        // On a 720 wide portrait surface the width allows 672 / 628 = 1.07. The outer max keeps
        // the scale from going negative when the header and the bottom parts leave no height.
        const float scale = std::max(0.0F, std::min({ largest, room.x / block.x, room.y / block.y }));
        Engine::RectTransform& t = parts.levels->Transform();
        t.SetAnchors({ 0.5F, 0.0F }, { 0.5F, 0.0F });
        // A central pivot keeps the scaled block in the middle between the two limits.
        t.SetPivot({ 0.5F, 0.5F });
        t.SetAnchoredPosition({ 0.0F, (top + bottom) / 2.0F });
        t.SetSizeDelta(block);
        t.SetLocalScale({ scale, scale });
    }
}

} // namespace Korvanel::Games::Quillory::Layouts
