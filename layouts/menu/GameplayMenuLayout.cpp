/*
 * Builds the menu as a tree: a clear full-screen catcher, the panel with its rows, and the menu
 * button, in that order, so the panel lies over the catcher and the button over both. Clicks go
 * through bound delegates to the presenter on the root, which is also handed the panel, the
 * catcher and the labels that get no text here. The panel's height is a constant, so the row count
 * and the calls that add rows have to change together.
 */
#include "layouts/menu/GameplayMenuLayout.h"

#include "base/Delegate.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Tweener.h"
#include "gameplay/menu/UIGameplayMenuPresenter.h"
#include "layouts/kit/LayoutKit.h"
#include "layouts/menu/MenuPanelPlacer.h"

namespace Korvanel::Games::Quillory::Layouts {

using namespace Engine;

namespace {

constexpr float Padding = 12.0F;
constexpr float Gap = 5.0F;
constexpr float GroupGap = 18.0F;
constexpr float PanelLift = 12.0F;
// Must equal the number of AddRow calls below, since the panel's height is worked out from it and
// not from the rows made.
constexpr int Rows = 9;
constexpr float DeadEndLabelSize = 17.0F;
// Nine rows have eight spaces between them; two are group gaps, which leaves Rows - 3 = 6 plain
// ones. That gives 24 + 504 + 30 + 36 = 594 units.
constexpr float PanelHeight
    = 2.0F * Padding + Rows * GameplayMenuLayout::RowHeight + (Rows - 3) * Gap + 2.0F * GroupGap;

constexpr Color SwitchColor { 1.0F, 1.0F, 1.0F, 0.08F };
constexpr Color LinkColor { 1.0F, 1.0F, 1.0F, 0.14F };

struct Row {
    Button& button;
    Text& label;
};

// A full-width row of the panel, its top `top` units below the panel's top edge.
Row AddRow(GameObject& panel, std::string name, std::string labelName, float top, Color fill, Color textColor)
{
    GameObject& row = panel.AddChild(std::move(name));
    RectTransform& t = row.Transform();
    // Stretched between the panel's side edges, so the width below is relative: -24 makes the row
    // 296 wide in the 320-unit panel.
    t.SetAnchors({ 0.0F, 1.0F }, { 1.0F, 1.0F });
    t.SetPivot({ 0.5F, 1.0F });
    t.SetAnchoredPosition({ 0.0F, -top });
    t.SetSizeDelta({ -2.0F * Padding, GameplayMenuLayout::RowHeight });
    row.AddComponent<Image>().SetColor(fill);
    auto& button = row.AddComponent<Button>();
    GameObject& labelObject = Cover(row, std::move(labelName));
    // Inset on both sides: a long label wraps short of the row's right edge.
    labelObject.Transform().SetOffsetMin({ 18.0F, 0.0F });
    labelObject.Transform().SetOffsetMax({ -12.0F, 0.0F });
    Text& label = AddLabel(labelObject, "", Style::ButtonSize, TextAnchor::MiddleLeft, textColor);
    return { button, label };
}

// Three bars: the usual sign of a menu.
void AddMenuSign(GameObject& button)
{
    for (int bar = 0; bar < 3; ++bar) {
        // The centres are at 10, 0 and -10; bars 4 units thick leave gaps of 6.
        GameObject& line = Place(button, "Bar", { 0.5F, 0.5F }, { 0.0F, 10.0F * static_cast<float>(1 - bar) },
            { 28.0F, 4.0F });
        auto& image = line.AddComponent<Image>();
        image.SetColor(Style::PanelTextColor);
        // A press on a bar has to reach the button beneath it.
        image.SetRaycastTarget(false);
    }
}

} // namespace

Template GameplayMenuLayout::Template()
{
    return [](GameObject& root) {
        root.SetName("GameplayMenu");
        root.Transform().Stretch();
        auto& presenter = root.AddComponent<UIGameplayMenuPresenter>();

        // Catches a press anywhere beside the open panel; invisible.
        GameObject& overlay = Cover(root, "Overlay");
        // Clear, but still there to be hit: the button needs an image to take presses on.
        overlay.AddComponent<Image>().SetColor(Color { 0.0F, 0.0F, 0.0F, 0.0F });
        auto& overlayButton = overlay.AddComponent<Button>();
        overlayButton.OnClick().AddListener(::Base::Bind<&UIGameplayMenuPresenter::HandleMenuOverlayClicked>(&presenter));
        // Not a control of its own: the menu button closes the panel from the keyboard.
        overlayButton.SetTabStop(false);
        // Left active, it would take presses all over the screen while the menu is closed.
        overlay.SetActive(false);

        GameObject& panel = Place(root, "Panel", { 0.0F, 0.0F }, { Style::Margin, Style::Margin + ButtonSide + PanelLift },
            { PanelWidth, PanelHeight });
        // Opaque: the board under an open menu would show through the rows.
        panel.AddComponent<Image>().SetColor(Style::PanelColor.WithAlpha(1.0F));
        // Starts transparent as well as inactive, so opening the panel means raising this alpha
        // besides activating it.
        panel.AddComponent<CanvasGroup>().SetAlpha(0.0F);
        panel.AddComponent<Tweener>();
        GameObject& accent = panel.AddChild("Accent");
        accent.Transform().SetAnchors({ 0.0F, 1.0F }, { 1.0F, 1.0F });
        accent.Transform().SetPivot({ 0.5F, 1.0F });
        accent.Transform().SetSizeDelta({ 0.0F, 4.0F });
        auto& accentImage = accent.AddComponent<Image>();
        accentImage.SetColor(Style::AccentColor);
        accentImage.SetRaycastTarget(false);

        float top = Padding;
        // Hands out the top of the next row and moves the cursor past that row and a plain gap.
        // The first four rows land at 12, 73, 134 and 195, leaving the cursor at 256.
        const auto next = [&top](float extra = 0.0F) {
            const float at = top + extra;
            top = at + RowHeight + Gap;
            return at;
        };

        // The switch rows get no text here; their labels go to the presenter at the end.
        Row music = AddRow(panel, "BtBackgroundMusic", "BackgroundMusicText", next(), SwitchColor, Style::PanelTextColor);
        music.button.Object().AddComponent<CanvasGroup>();
        music.button.OnClick().AddListener(::Base::Bind<&UIGameplayMenuPresenter::HandleBtBackgroundMusicClicked>(&presenter));
        Row sounds = AddRow(panel, "BtSoundEffects", "SoundEffectsText", next(), SwitchColor, Style::PanelTextColor);
        sounds.button.Object().AddComponent<CanvasGroup>();
        sounds.button.OnClick().AddListener(::Base::Bind<&UIGameplayMenuPresenter::HandleBtSoundEffectsClicked>(&presenter));
        Row hints = AddRow(panel, "BtAutoHint", "Label", next(), SwitchColor, Style::PanelTextColor);
        hints.button.OnClick().AddListener(::Base::Bind<&UIGameplayMenuPresenter::HandleBtAutoHintClicked>(&presenter));
        Row deadEnd = AddRow(panel, "BtDeadEndWarning", "Label", next(), SwitchColor, Style::PanelTextColor);
        // The longest label of the panel: smaller, so that its two lines fit the row.
        deadEnd.label.SetFontSize(DeadEndLabelSize);
        deadEnd.button.OnClick().AddListener(
            ::Base::Bind<&UIGameplayMenuPresenter::HandleBtDeadEndWarningClicked>(&presenter));

        // The cursor already holds one plain gap, so adding GroupGap - Gap = 13 makes the space
        // 18: this row starts at 269, not 256.
        Row ulmira = AddRow(panel, "Bt1", "Label", next(GroupGap - Gap), Style::AccentColor, Style::AccentTextColor);
        ulmira.button.OnClick().AddListener(::Base::Bind<&UIGameplayMenuPresenter::HandleBt1Clicked>(&presenter));
        Row solitaire = AddRow(panel, "Bt2", "Label", next(), Style::AccentColor, Style::AccentTextColor);
        solitaire.button.OnClick().AddListener(::Base::Bind<&UIGameplayMenuPresenter::HandleBt2Clicked>(&presenter));

        // The same step again puts the links at 404, 465 and 526. The last one ends at 582, and 12
        // of padding brings that to the 594 of PanelHeight.
        Row community = AddRow(panel, "BtJoinOurCommunity", "Label", next(GroupGap - Gap), LinkColor, Style::PanelTextColor);
        community.label.SetText("Join Our Community");
        community.button.OnClick().AddListener(
            ::Base::Bind<&UIGameplayMenuPresenter::HandleJoinOurCommunityButtonClicked>(&presenter));
        Row feedback = AddRow(panel, "BtSendFeedback", "Label", next(), LinkColor, Style::PanelTextColor);
        feedback.label.SetText("Send Feedback");
        feedback.button.OnClick().AddListener(::Base::Bind<&UIGameplayMenuPresenter::HandleBtSendFeedbackClicked>(&presenter));
        Row maker = AddRow(panel, "BtKorvanelGames", "Label", next(), LinkColor, Style::PanelTextColor);
        maker.label.SetText("Korvanel Games");
        maker.button.OnClick().AddListener(::Base::Bind<&UIGameplayMenuPresenter::HandleBtKorvanelGamesClicked>(&presenter));
        panel.SetActive(false);
        // Sits on the root, so it does not depend on the panel being active, and it measures the
        // stretched root. Both places clear the button by PanelLift: the first above it, the
        // second to its right.
        root.AddComponent<MenuPanelPlacer>(panel,
            MenuPanelPlacer::Places { { Style::Margin, Style::Margin + ButtonSide + PanelLift },
                { Style::Margin + ButtonSide + PanelLift, Style::Margin } });

        // Added last, so the open catcher does not cover it and the same button can close the
        // menu.
        GameObject& menu = Place(root, "BtMenu", { 0.0F, 0.0F }, { Style::Margin, Style::Margin }, { ButtonSide, ButtonSide });
        menu.AddComponent<Image>().SetColor(Style::PanelColor);
        menu.AddComponent<Button>().OnClick().AddListener(::Base::Bind<&UIGameplayMenuPresenter::HandleBtMenuClicked>(&presenter));
        AddMenuSign(menu);

        presenter.SetBt1(&ulmira.label);
        presenter.SetBt2(&solitaire.label);
        presenter.SetBtAutoHint(&hints.label);
        presenter.SetBtDeadEndWarning(&deadEnd.label);
        presenter.SetBackgroundMusicText(&music.label);
        presenter.SetSoundEffectsText(&sounds.label);
        presenter.SetBtBackgroundMusic(&music.button);
        presenter.SetBtSoundEffects(&sounds.button);
        presenter.SetPanel(&panel);
        presenter.SetOverlay(&overlay);
    };
}

} // namespace Korvanel::Games::Quillory::Layouts
