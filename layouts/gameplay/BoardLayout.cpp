/*
 * Builds the board screen and the single tile as templates, with the hierarchy and wiring in code.
 * Children are added from back to front: background, board, match effects, keyboard focus, corner
 * controls, scrim, dialogs. The helpers make the repeated pieces and leave click listeners to
 * Template, which binds them to the presenter and then hands it each part it controls. Tiles are
 * not created here; the presenter receives TileTemplate to make them from.
 */
#include "layouts/gameplay/BoardLayout.h"

#include "base/Delegate.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "gameplay/board/TileFaceImage.h"
#include "gameplay/board/UIBoardKeyboardFocus.h"
#include "gameplay/board/UIGameplayUseCasePresenter.h"
#include "gameplay/board/UITile.h"
#include "layouts/kit/LayoutKit.h"

#include <string>
#include <vector>

namespace Korvanel::Games::Quillory::Layouts {

using namespace Engine;
using UseCases::Gameplay::ScreenUI::Impl::TileFaceImage;
using UseCases::Gameplay::ScreenUI::Impl::UIBoardKeyboardFocus;
using UseCases::Gameplay::ScreenUI::Impl::UIGameplayUseCasePresenter;
using UseCases::Gameplay::ScreenUI::Impl::UITile;
using Presenter = UIGameplayUseCasePresenter;

namespace {

// Square controls in two corners: in the corners a board rarely reaches, clear of its tiles.
constexpr float ControlSize = 64.0F;
constexpr float GlyphSize = 34.0F;
constexpr Vector2 DialogSize { 560.0F, 300.0F };
constexpr float DialogButtonWidth = 232.0F;
constexpr float ShowSeconds = 0.2F;
constexpr float HideSeconds = 0.15F;
constexpr Color SecondaryColor { 0.28F, 0.28F, 0.32F, 1.0F };

// Turns an existing object into a button with a caption. It adds no listener; for the dialogs,
// Template attaches one later through ClickOf.
Button& AddButton(GameObject& object, Color color, const std::string& caption, Color captionColor)
{
    object.AddComponent<Image>().SetColor(color);
    auto& button = object.AddComponent<Button>();
    AddLabel(Cover(object, "Caption"), caption, Style::ButtonSize, TextAnchor::MiddleCenter, captionColor);
    return button;
}

// A control in a corner of the screen, shown by its glyph; it dims when it cannot be used.
Button& AddControl(GameObject& root, const std::string& name, Vector2 anchor, Vector2 position, const std::string& glyph)
{
    GameObject& control = Place(root, name, anchor, position, { ControlSize, ControlSize });
    control.AddComponent<Image>().SetColor(Style::PanelColor);
    auto& button = control.AddComponent<Button>();
    AddLabel(Cover(control, "Glyph"), glyph, GlyphSize, TextAnchor::MiddleCenter, Style::PanelTextColor);
    // One group alpha dims the control's panel and glyph together.
    control.AddComponent<CanvasGroup>();
    return button;
}

// Fades and settles in on "Show", fades out on "Hide".
void AddDialogMotion(GameObject& dialog)
{
    // Transparent from the start, to match the Hidden state, so that the dialog does not flash at
    // full strength when it is activated.
    dialog.AddComponent<CanvasGroup>().SetAlpha(0.0F);
    auto& animator = dialog.AddComponent<Animator>();
    constexpr Vector2 settled = Vector2::One();
    constexpr Vector2 arriving { 0.94F, 0.94F };
    animator.AddState("Hidden").AddTween(Tween::Alpha(0.0F, 0.0F, 0.0F)).AddTween(Tween::Scale(arriving, arriving, 0.0F));
    // Both tweens last 0.2 seconds: while the alpha goes from 0 to 1, the scale grows from 0.94 to
    // 1, so the dialog seems to settle into place.
    animator.AddState("Shown")
        .AddTween(Tween::Alpha(0.0F, 1.0F, ShowSeconds).Eased(Easing::EaseOut))
        .AddTween(Tween::Scale(arriving, settled, ShowSeconds).Eased(Easing::EaseOut));
    // AlphaTo names only its target, so a dialog hidden halfway through its appearance fades from
    // the alpha it has reached instead of jumping to 1. No end listener is attached here, so this
    // fade does not itself deactivate the object.
    animator.AddState("Hiding").AddTween(Tween::AlphaTo(0.0F, HideSeconds).Eased(Easing::EaseIn));
    animator.AddTransition("", "Show", "Shown");
    animator.AddTransition("", "Hide", "Hiding");
}

// `name` is the child object's name, by which ClickOf finds the button again; `caption` is what
// the player reads. Changing a name means changing the matching ClickOf call.
struct DialogButton {
    std::string name;
    std::string caption;
    bool primary;
};

// A panel in the middle of the screen with a title, a message and a row of buttons; hidden
// until the presenter shows it.
GameObject& AddDialog(GameObject& root, const std::string& name, const std::string& title, const std::string& message,
    const std::vector<DialogButton>& buttons)
{
    GameObject& dialog = Place(root, name, { 0.5F, 0.5F }, { 0.0F, 0.0F }, DialogSize);
    // Full alpha whatever the panel colour's own, so that the board does not show through the
    // text.
    dialog.AddComponent<Image>().SetColor(Style::PanelColor.WithAlpha(1.0F));
    GameObject& accent = dialog.AddChild("Accent");
    accent.Transform().SetAnchors({ 0.0F, 1.0F }, { 1.0F, 1.0F });
    accent.Transform().SetPivot({ 0.5F, 1.0F });
    accent.Transform().SetSizeDelta({ 0.0F, 4.0F });
    accent.AddComponent<Image>().SetColor(Style::AccentColor);

    GameObject& titleObject = Place(dialog, "Title", { 0.5F, 1.0F }, { 0.0F, -Style::Margin },
        { DialogSize.x - 2.0F * Style::Margin, 44.0F });
    AddLabel(titleObject, "<b>" + title + "</b>", Style::TitleSize, TextAnchor::MiddleCenter, Style::AccentColor);
    // Centred 18 above the middle and 96 tall, the message spans 120 to 216 of the dialog's 300,
    // counted from the bottom. That leaves room for the button row below and the title above.
    GameObject& messageObject = Place(dialog, "Message", { 0.5F, 0.5F }, { 0.0F, 18.0F },
        { DialogSize.x - 2.0F * Style::Margin, 96.0F });
    AddLabel(messageObject, message, Style::BodySize, TextAnchor::MiddleCenter, Style::PanelTextColor);

    const float gap = Style::Margin;
    const auto count = static_cast<float>(buttons.size());
    // The centre of the first button, measured from the dialog's middle, so that the whole row is
    // centred. For two buttons of 232 and a gap g it is -(464 + g) / 2 + 116 = -116 - g / 2, and
    // the second lands at 116 + g / 2. A single button gets 0.
    float x = -(count * DialogButtonWidth + (count - 1.0F) * gap) * 0.5F + DialogButtonWidth * 0.5F;
    for (const DialogButton& b : buttons) {
        GameObject& object = Place(dialog, b.name, { 0.5F, 0.0F }, { x, Style::Margin },
            { DialogButtonWidth, Style::TouchTarget });
        object.Transform().SetPivot({ 0.5F, 0.0F });
        AddButton(object, b.primary ? Style::AccentColor : SecondaryColor, b.caption,
            b.primary ? Style::AccentTextColor : Style::PanelTextColor);
        x += DialogButtonWidth + gap;
    }
    AddDialogMotion(dialog);
    dialog.SetActive(false);
    return dialog;
}

// The click event of a button that AddDialog made. `button` must be one of the names given for
// that dialog, because the child and its Button are dereferenced directly.
Engine::ActionEvent& ClickOf(GameObject& dialog, const std::string& button)
{
    return dialog.FindChild(button)->GetComponent<Button>()->OnClick();
}

} // namespace

Template BoardLayout::TileTemplate()
{
    return [](GameObject& root) {
        root.SetName("Tile");
        // The doubling sits on the root and the hint motion scales the face below it, so the two
        // multiply and the motion never overwrites the tile's size: at the peak a face is drawn at
        // 2 x 1.1 = 2.2.
        root.Transform().SetLocalScale({ TileScale, TileScale });
        auto& tile = root.AddComponent<UITile>();
        auto& button = root.AddComponent<Button>();
        button.OnClick().AddListener(Base::Bind<&UITile::HandleButtonClicked>(&tile));
        // The arrow keys reach the tiles; Tab goes among the controls.
        button.SetTabStop(false);

        GameObject& face = Cover(root, "Face");
        auto& image = face.AddComponent<TileFaceImage>();
        auto& motion = face.AddComponent<Animator>();
        constexpr Vector2 rest = Vector2::One();
        constexpr Vector2 swollen { HintSwell, HintSwell };
        motion.AddState("Still").AddTween(Tween::Scale(rest, rest, 0.0F));
        // Rising and falling each take 0.4 seconds, so a full swell lasts 0.8. Each reports its
        // end to the tile, and the state names come from UITile so that both sides use the same
        // ones.
        motion.AddState(UITile::RisingState)
            .AddTween(Tween::ScaleTo(swollen, HintHalfPeriod).Eased(Easing::EaseInOut))
            .OnEnd()
            .AddListener(Base::Bind<&UITile::HandleHintRisen>(&tile));
        motion.AddState(UITile::FallingState)
            .AddTween(Tween::ScaleTo(rest, HintHalfPeriod).Eased(Easing::EaseInOut))
            .OnEnd()
            .AddListener(Base::Bind<&UITile::HandleHintFallen>(&tile));
        // Brings the face back to normal size from whatever scale the hint had reached, so that
        // stopping mid-swell does not snap.
        motion.AddState("Unanimated").AddTween(Tween::ScaleTo(rest, 0.12F).Eased(Easing::EaseOut));
        motion.AddTransition("", "Hinted", UITile::RisingState);
        motion.AddTransition("", "Unanimated", "Unanimated");
        // Only a hinted tile animates; the others cost nothing per frame.
        motion.SetEnabled(false);
        // The tile gets the motion along with the image because the animator is disabled here: a
        // hint has to enable it before any state can play.
        tile.SetTileImage(&image);
        tile.SetTileMotion(&motion);
    };
}

Template BoardLayout::Template()
{
    return [](GameObject& root) {
        root.SetName("GameplayBoard");
        root.Transform().Stretch();
        auto& presenter = root.AddComponent<Presenter>();

        // Added first, so it lies behind everything, and it takes no clicks of its own.
        GameObject& background = Cover(root, "Background");
        auto& backgroundImage = background.AddComponent<Image>();
        backgroundImage.SetRaycastTarget(false);
        backgroundImage.SetFit(ImageFit::Cover);
        // Match effects are drawn over the tiles, and the keyboard focus over both, but all three
        // stay below the controls and the dialogs.
        GameObject& board = Cover(root, "Board");
        GameObject& effects = Cover(root, "MatchEffects");
        GameObject& focusLayer = Cover(root, "KeyboardFocus");

        // Anchors and offsets pair up: from the top left corner the menu moves right and down by a
        // margin, while undo moves left and up from the bottom right.
        Button& menu = AddControl(root, "Menu", { 0.0F, 1.0F }, { Style::Margin, -Style::Margin }, "\u2302");
        menu.OnClick().AddListener(Base::Bind<&Presenter::HandleMenuButtonClicked>(&presenter));
        Button& undo = AddControl(root, "Undo", { 1.0F, 0.0F }, { -Style::Margin, Style::Margin }, "\u21B6");
        undo.OnClick().AddListener(Base::Bind<&Presenter::HandleUndoButtonClicked>(&presenter));

        // Comes after the board and the controls so that it covers both, and before the dialogs so
        // that they stay bright. Unlike the background it remains a click target, which keeps taps
        // from the board while a dialog is open.
        GameObject& overlay = Cover(root, "ModalOverlay");
        overlay.AddComponent<Image>().SetColor(Style::ScrimColor);
        overlay.SetActive(false);

        // Each dialog lists its primary button first, which places it on the left. AddDialog
        // returns them inactive, so all three can share the middle of the screen.
        GameObject& completed = AddDialog(root, "GameCompletedDialog", "Board Cleared!", "Every tile is matched.",
            { { "PlayNextLevel", "Continue", true }, { "UlmiraBanner", "Try Ulmira", false } });
        ClickOf(completed, "PlayNextLevel").AddListener(Base::Bind<&Presenter::HandlePlayNextLevelButtonClicked>(&presenter));
        ClickOf(completed, "UlmiraBanner").AddListener(Base::Bind<&Presenter::HandleUlmiraBannerButtonClicked>(&presenter));
        GameObject& gameOver = AddDialog(root, "GameOverDialog", "No More Moves", "No two free tiles match.",
            { { "PlayAgain", "Play Again", true }, { "PlayAnotherLevel", "Another Level", false } });
        ClickOf(gameOver, "PlayAgain").AddListener(Base::Bind<&Presenter::HandlePlayAgainButtonClicked>(&presenter));
        ClickOf(gameOver, "PlayAnotherLevel")
            .AddListener(Base::Bind<&Presenter::HandlePlayAnotherLevelButtonClicked>(&presenter));
        GameObject& review = AddDialog(root, "ReviewDialog", "Enjoying Quillory?",
            "A rating in the store helps us a lot.\nIt only takes a moment.",
            { { "RateApp", "Rate Quillory", true }, { "Cancel", "Not Now", false } });
        ClickOf(review, "RateApp").AddListener(Base::Bind<&Presenter::HandleReviewRateAppButtonClicked>(&presenter));
        ClickOf(review, "Cancel").AddListener(Base::Bind<&Presenter::HandleReviewCancelButtonClicked>(&presenter));

        // The presenter gets pointers to the objects and components built above, so a part that is
        // renamed or moved in the tree still reaches it, as long as it is passed here.
        presenter.SetBoard(&board);
        presenter.SetMatchEffects(&effects);
        presenter.SetTileTemplate(TileTemplate());
        presenter.SetUndo(&undo);
        presenter.SetMenu(&menu);
        presenter.SetBackground(&backgroundImage);
        presenter.SetModalOverlay(&overlay);
        presenter.SetGameCompletedDialog(&completed);
        presenter.SetGameOverDialog(&gameOver);
        presenter.SetReviewDialog(&review);

        // Added once the presenter has its parts, since it works through the presenter and draws
        // in the focus layer made earlier.
        auto& keyboard = root.AddComponent<UIBoardKeyboardFocus>();
        keyboard.SetPresenter(&presenter);
        keyboard.SetFocusLayer(&focusLayer);
    };
}

} // namespace Korvanel::Games::Quillory::Layouts
