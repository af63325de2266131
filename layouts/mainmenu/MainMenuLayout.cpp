/*
 * Builds the main menu's object tree in code and wires it to its logic. Card clicks go to the
 * daily challenges presenter, while the community and message buttons go to the scene; both also
 * receive pointers to the objects they work on. Parts collects the pieces whose places depend on
 * the surface, and the arranger gets it once it is full. The overlay and the messages are added to
 * the root after the content they cover.
 */
#include "layouts/mainmenu/MainMenuLayout.h"

#include "base/Delegate.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "layouts/kit/LayoutKit.h"
#include "layouts/mainmenu/MainMenuArranger.h"
#include "layouts/mainmenu/MenuBackground.h"
#include "layouts/mainmenu/MenuPictures.h"
#include "layouts/themes/ThemesLayout.h"
#include "scenes/mainmenu/MainMenuScene.h"
#include "scenes/mainmenu/UIDailyChallengesUseCasePresenter.h"
#include "scenes/mainmenu/UISafeAreaPresenter.h"

#include <initializer_list>
#include <string>
#include <tuple>

namespace Korvanel::Games::Quillory::Layouts {

using namespace Engine;
using Scenes::MainMenuScene;
using UseCases::DailyChallenges::Impl::UIDailyChallengesUseCasePresenter;
using Presenter = UIDailyChallengesUseCasePresenter;

namespace {

constexpr Color BackdropColor { 0.10F, 0.16F, 0.14F, 1.0F };
constexpr Color DimTextColor { 0.98F, 0.95F, 0.86F, 0.85F };
constexpr Color LockColor { 0.98F, 0.95F, 0.86F, 0.9F };
constexpr Color RandomTint { 1.0F, 0.88F, 0.66F, 1.0F };
constexpr float ShowSeconds = 0.25F;
constexpr float HideSeconds = 0.2F;
// Leaves 60 units on each side of a surface 720 wide.
constexpr Vector2 MessageSize { 600.0F, 320.0F };

// Raycasts are off unless asked for, so that decoration does not take presses meant for a button.
Image& AddImage(GameObject& object, Color color, bool raycastTarget = false)
{
    auto& image = object.AddComponent<Image>();
    image.SetColor(color);
    image.SetRaycastTarget(raycastTarget);
    return image;
}

Image& AddPicture(GameObject& object, PicturePtr picture, Color color = Color::White())
{
    Image& image = AddImage(object, color);
    image.SetPicture(std::move(picture));
    return image;
}

// A child across the top of `parent`, `fromTop` below its top edge.
GameObject& Band(GameObject& parent, std::string name, float fromTop, float height, float inset = 0.0F)
{
    GameObject& band = parent.AddChild(std::move(name));
    RectTransform& t = band.Transform();
    // The anchors span the parent's width, so the width in the size delta is relative to it: an
    // inset of 24 gives -48. The pivot on the top edge makes `fromTop` the distance between the
    // two top edges.
    t.SetAnchors({ 0.0F, 1.0F }, { 1.0F, 1.0F });
    t.SetPivot({ 0.5F, 1.0F });
    t.SetAnchoredPosition({ 0.0F, -fromTop });
    t.SetSizeDelta({ -2.0F * inset, height });
    return band;
}

// A card: the button over the card picture, with its number or name and its caption.
struct Card {
    // Plain pointers into the object tree, used only while the menu is being built.
    GameObject* object;
    Button* button;
    Image* image;
};

// Sets neither place nor size: the arranger does that for each card entered in Parts::cards.
Card AddCard(GameObject& levels, std::string name, Color tint, const Base::Delegate<void()>& handler)
{
    GameObject& object = levels.AddChild(std::move(name));
    Image& image = AddPicture(object, MenuPictures::Card(), tint);
    // AddPicture leaves raycasts off, but this image is the surface on which the button is
    // pressed.
    image.SetRaycastTarget(true);
    auto& button = object.AddComponent<Button>();
    button.OnClick().AddListener(handler);
    return { &object, &button, &image };
}

Text& AddBig(GameObject& card, std::string name, std::string text, float size, Color color)
{
    // Takes 18 to 138 below the card's top, just above the caption at 140. The text goes into
    // markup as it is, so markup characters in it would count as markup.
    return AddLabel(Band(card, std::move(name), 18.0F, 120.0F), "<b>" + text + "</b>", size, TextAnchor::MiddleCenter, color);
}

void AddCaption(GameObject& card, std::string text)
{
    AddLabel(Band(card, "Caption", 140.0F, 30.0F, 8.0F), std::move(text), 22.0F, TextAnchor::MiddleCenter,
        Style::PanelTextColor);
}

// The stars of a daily card: the empty slots, with the earned stars over them.
Image& AddStars(GameObject& card, int level)
{
    // Rises from 20 to 70 above the card's bottom. On a card 244 high that starts 174 below the
    // top, just clear of the caption, which ends at 170.
    GameObject& slots = Place(card, "Stars", { 0.5F, 0.0F }, { 0.0F, 20.0F }, { 150.0F, 50.0F });
    AddPicture(slots, MenuPictures::Stars(false));
    // The earned stars are a child of their own, so they can be switched on while the empty slots
    // stay as they are.
    GameObject& earned = Cover(slots, "Challenge" + std::to_string(level) + "CompletedImage");
    Image& image = AddPicture(earned, MenuPictures::Stars(true));
    earned.SetActive(false);
    return image;
}

Image& AddLock(GameObject& card, std::string name, float fromTop, float size)
{
    // `fromTop` runs from the card's top edge to the lock's top edge.
    GameObject& lock = Place(card, std::move(name), { 0.5F, 1.0F }, { 0.0F, -fromTop }, { size, size });
    lock.Transform().SetPivot({ 0.5F, 1.0F });
    return AddPicture(lock, MenuPictures::Lock(), LockColor);
}

// Gives the button its size but no place: the arranger places the community button, and
// PlaceButtons those of a message.
GameObject& AddTextButton(GameObject& parent, std::string name, std::string title, Vector2 size, bool primary,
    const Base::Delegate<void()>& handler)
{
    GameObject& object = parent.AddChild(std::move(name));
    object.Transform().SetSizeDelta(size);
    AddImage(object, primary ? Style::AccentColor : Style::PanelColor, true);
    object.AddComponent<Button>().OnClick().AddListener(handler);
    if (!primary) {
        // A thin accent frame, so the quiet button still reads as one.
        for (const auto& [side, min, max] : { std::tuple { "Top", Vector2 { 0, 1 }, Vector2 { 1, 1 } },
                 std::tuple { "Bottom", Vector2 { 0, 0 }, Vector2 { 1, 0 } } }) {
            GameObject& line = object.AddChild(side);
            line.Transform().SetAnchors(min, max);
            // The pivot lies on the edge the line follows, so its thickness grows into the button:
            // the top line hangs down and the bottom one stands up. A zero size delta along the
            // stretched axis means full length.
            line.Transform().SetPivot(min);
            line.Transform().SetSizeDelta({ 0.0F, 2.0F });
            AddImage(line, Style::AccentColor);
        }
        for (const auto& [side, min, max] : { std::tuple { "Left", Vector2 { 0, 0 }, Vector2 { 0, 1 } },
                 std::tuple { "Right", Vector2 { 1, 0 }, Vector2 { 1, 1 } } }) {
            GameObject& line = object.AddChild(side);
            line.Transform().SetAnchors(min, max);
            // The same for the sides: the left line grows to the right, the right line to the
            // left.
            line.Transform().SetPivot(min);
            line.Transform().SetSizeDelta({ 2.0F, 0.0F });
            AddImage(line, Style::AccentColor);
        }
    }
    AddLabel(Cover(object, "Title"), std::move(title), Style::ButtonSize, TextAnchor::MiddleCenter,
        primary ? Style::AccentTextColor : Style::PanelTextColor);
    return object;
}

// A message over the menu: a panel that fades and grows in on "Show" and fades out on
// "Hide", hidden until the screen shows it.
Animator& AddMessage(GameObject& root, std::string name, std::string title, std::string text)
{
    GameObject& panel = Place(root, std::move(name), { 0.5F, 0.5F }, { 0.0F, 0.0F }, MessageSize);
    // Opaque: the cards behind would show through the text.
    AddImage(panel, Style::PanelColor.WithAlpha(1.0F), true);
    AddImage(Band(panel, "Accent", 0.0F, 4.0F), Style::AccentColor);
    AddLabel(Band(panel, "Title", 28.0F, 40.0F, 24.0F), "<b>" + title + "</b>", Style::TitleSize,
        TextAnchor::MiddleCenter, Style::PanelTextColor);
    AddLabel(Band(panel, "Message", 80.0F, 150.0F, 32.0F), std::move(text), Style::BodySize, TextAnchor::MiddleCenter,
        Style::PanelTextColor);

    // Starts transparent, in agreement with the Idle state below.
    panel.AddComponent<CanvasGroup>().SetAlpha(0.0F);
    auto& animator = panel.AddComponent<Animator>();
    const Vector2 small { 0.94F, 0.94F };
    // Tweens of zero seconds set the starting look at once: invisible, and slightly small so that
    // Shown has something to grow from (600 by 320 appears as about 564 by 301).
    AnimatorState& idle = animator.AddState("Idle");
    idle.AddTween(Tween::Alpha(0.0F, 0.0F, 0.0F));
    idle.AddTween(Tween::Scale(small, small, 0.0F));
    AnimatorState& shown = animator.AddState("Shown");
    shown.AddTween(Tween::AlphaTo(1.0F, ShowSeconds).Eased(Easing::EaseOut));
    shown.AddTween(Tween::ScaleTo(Vector2::One(), ShowSeconds).Eased(Easing::EaseOut));
    // Changes only the alpha, so the panel keeps its scale while it fades out.
    animator.AddState("Hidden").AddTween(Tween::AlphaTo(0.0F, HideSeconds).Eased(Easing::EaseIn));
    // "Show" works from both unseen states, so a message that was hidden can be shown again;
    // "Hide" works only from Shown.
    for (const char* from : { "Idle", "Hidden" })
        animator.AddTransition(from, "Show", "Shown");
    animator.AddTransition("Shown", "Hide", "Hidden");
    panel.SetActive(false);
    return animator;
}

// Places a message's buttons along its bottom, centred, in order.
void PlaceButtons(std::initializer_list<GameObject*> buttons)
{
    constexpr float gap = 20.0F;
    // Starting one gap short leaves gaps only between buttons. Widths of 200 and 240 give -20 +
    // 220 + 260 = 460, so the first button starts at -230 and the second at -10, ending at 230.
    float width = -gap;
    for (GameObject* b : buttons)
        width += b->Transform().SizeDelta().x + gap;
    float x = -width / 2.0F;
    for (GameObject* b : buttons) {
        RectTransform& t = b->Transform();
        t.SetAnchors({ 0.5F, 0.0F }, { 0.5F, 0.0F });
        // The pivot in the lower left corner makes x the button's left edge.
        t.SetPivot({ 0.0F, 0.0F });
        // Buttons 56 high reach 84 above the panel's bottom, 236 below its top; the message text
        // ends at 230.
        t.SetAnchoredPosition({ x, 28.0F });
        x += t.SizeDelta().x + gap;
    }
}

void BuildLevels(GameObject& levels, Presenter& presenter, MainMenuArranger::Parts& parts)
{
    // Entry n here, entry n of `setCompleted` and card n all belong to level n + 1, so the orders
    // must stay in step. The handlers hold the presenter's address; it sits on the cards' parent
    // object.
    const struct {
        const char* caption;
        Base::Delegate<void()> handler;
    } daily[] = {
        { "Casual", Base::Bind<&Presenter::HandleTodayButton1Clicked>(&presenter) },
        { "Normal", Base::Bind<&Presenter::HandleTodayButton2Clicked>(&presenter) },
        { "Challenging", Base::Bind<&Presenter::HandleTodayButton3Clicked>(&presenter) },
        { "Extra", Base::Bind<&Presenter::HandleTodayButton4Clicked>(&presenter) },
    };
    // Pointers to the presenter's setters let one loop hand each card's earned stars to the
    // matching setter.
    void (Presenter::*const setCompleted[])(Image*) = { &Presenter::SetChallenge1CompletedImage,
        &Presenter::SetChallenge2CompletedImage, &Presenter::SetChallenge3CompletedImage,
        &Presenter::SetChallenge4CompletedImage };
    for (int n = 0; n < 4; ++n) {
        const std::string number = std::to_string(n + 1);
        const Card card = AddCard(levels, "Button" + number, Color::White(), daily[n].handler);
        parts.cards[static_cast<std::size_t>(n)] = card.object;
        // The fourth number gets a name of its own, and below its label goes to the presenter too.
        Text& big = AddBig(*card.object, n == 3 ? "Button4Number" : "Number", number, 84.0F, Style::AccentColor);
        AddCaption(*card.object, daily[n].caption);
        (presenter.*setCompleted[n])(&AddStars(*card.object, n + 1));
        if (n != 3)
            continue;
        // Level Four waits for noon: a lock and the time left in place of the number.
        presenter.SetButton4(card.button);
        presenter.SetButton4Image(card.image);
        presenter.SetButton4Number(&big);
        // The lock (20 to 68), the caption (72 to 98) and the countdown (98 to 136) fill the same
        // band as the number (18 to 138), so the two sets are alternatives. Nothing here hides
        // either; the presenter holds pointers to both.
        presenter.SetButton4Lock(&AddLock(*card.object, "Button4Lock", 20.0F, 48.0F));
        presenter.SetButton4AvailableIn(&AddLabel(Band(*card.object, "Button4AvailableIn", 72.0F, 26.0F, 8.0F),
            "Available in", 18.0F, TextAnchor::MiddleCenter, DimTextColor));
        presenter.SetButton4Countdown(&AddLabel(Band(*card.object, "Button4Countdown", 98.0F, 38.0F, 8.0F), "",
            30.0F, TextAnchor::MiddleCenter, Style::PanelTextColor));
    }

    const Card random = AddCard(levels, "ButtonRandom", RandomTint,
        Base::Bind<&Presenter::HandleRandomChallengeClicked>(&presenter));
    // The last slot of the arranger's five, after the four daily cards.
    parts.cards[4] = random.object;
    presenter.SetButtonRandom(random.button);
    presenter.SetButtonRandomText(&AddBig(*random.object, "ButtonRandomText", "Random", 36.0F, Style::PanelTextColor));
    // Centred 78 below the card's top, exactly where the word "Random" is centred, so the two
    // overlap when both are shown.
    presenter.SetButtonRandomLock(&AddLock(*random.object, "ButtonRandomLock", 42.0F, 72.0F));
    AddCaption(*random.object, "Bonus level");
    // This card has no stars; the hint takes their place at the same height.
    AddLabel(Place(*random.object, "Hint", { 0.5F, 0.0F }, { 0.0F, 20.0F }, { 184.0F, 50.0F }), "New board each time",
        16.0F, TextAnchor::MiddleCenter, DimTextColor);
}

} // namespace

Template MainMenuLayout::Template()
{
    // Captures nothing: everything is created when the template runs, so each run builds a
    // separate menu on the root it is given.
    return [](GameObject& root) {
        root.SetName("MainMenu");
        root.Transform().Stretch();
        // Created before the buttons, because their handlers bind to its address.
        auto& scene = root.AddComponent<MainMenuScene>();
        root.AddComponent<Scenes::UISafeAreaPresenter>();

        GameObject& background = Cover(root, "Background");
        // MenuBackground looks for an Image on its own object, so the image must be there before
        // that component is added. The plain colour stays until a picture is set.
        AddImage(background, BackdropColor).SetFit(ImageFit::Cover);
        background.AddComponent<MenuBackground>();
        // A child of the root, not of the content, so it spans the same surface as the background.
        AddPicture(Band(root, "Shade", 0.0F, 360.0F), MenuPictures::Shade());

        GameObject& content = Cover(root, "SafeArea");
        MainMenuArranger::Parts parts;

        // The sizes of the header, title and date are starting values; the arranger sets the
        // height, font size and offset that depend on the surface.
        GameObject& header = Band(content, "Header", Style::Margin, 84.0F);
        parts.header = &header;
        GameObject& title = Band(header, "DailyChallenges", 0.0F, 52.0F, Style::Margin);
        parts.title = &AddLabel(title, "", 36.0F, TextAnchor::MiddleCenter, Style::PanelTextColor);
        GameObject& date = Band(header, "Today", 52.0F, 32.0F, Style::Margin);
        parts.date = &date;
        Text& today = AddLabel(date, "", 22.0F, TextAnchor::MiddleCenter, DimTextColor);

        GameObject& levels = content.AddChild("Levels");
        parts.levels = &levels;
        // Needed before BuildLevels, which binds the card handlers to it and passes it the card
        // parts.
        auto& presenter = levels.AddComponent<Presenter>();
        presenter.SetToday(&today);
        presenter.SetDailyChallenges(parts.title);
        BuildLevels(levels, presenter, parts);

        parts.community = &AddTextButton(content, "CommunityButton", "Community", MainMenuArranger::CommunitySize, false,
            Base::Bind<&MainMenuScene::HandleCommunityButtonClicked>(&scene));

        GameObject& themes = content.AddChild("");
        // The chooser's template runs directly on this child. The arranger later reads the
        // object's size delta as the chooser's natural size.
        ThemesLayout::Template()(themes);
        parts.themes = &themes;

        // Added only when Parts is complete: the arranger keeps its own copy, so a pointer filled
        // in later would not reach it. It measures the content object rather than the root.
        content.AddComponent<MainMenuArranger>(parts);

        GameObject& overlay = Cover(root, "Overlay");
        // Takes raycasts, so that while it is active presses do not reach the cards behind it.
        AddImage(overlay, Style::ScrimColor, true);
        overlay.SetActive(false);
        scene.SetOverlay(&overlay);

        Animator& intro = AddMessage(root, "Intro", "Welcome to Quillory",
            "Every day brings four new challenges, one harder than the next; the fourth opens at noon. "
            "Clear a board to earn its stars, and clear all four to open the random level.");
        // A child of the animated panel, so it fades and scales together with the message.
        GameObject& introButton = AddTextButton(intro.Object(), "IntroButton", "Let's play", { 220.0F, Style::TouchTarget },
            true, Base::Bind<&MainMenuScene::HandleIntroButtonClicked>(&scene));
        PlaceButtons({ &introButton });
        scene.SetIntro(&intro);

        Animator& remember = AddMessage(root, "Remember", "All done for today!",
            "You have cleared every one of today's challenges. New ones arrive at midnight; until then, "
            "play unlimited challenges in Quorith.");
        GameObject& notNow = AddTextButton(remember.Object(), "NotNowButton", "Not now", { 200.0F, Style::TouchTarget },
            false, Base::Bind<&MainMenuScene::HandleNotNowButtonClicked>(&scene));
        GameObject& unlimited = AddTextButton(remember.Object(), "PlayUnlimitedChallengesButton", "Play unlimited",
            { 240.0F, Style::TouchTarget }, true,
            Base::Bind<&MainMenuScene::HandlePlayUnlimitedChallengesButtonClicked>(&scene));
        // The order here is the order from left to right.
        PlaceButtons({ &notNow, &unlimited });
        scene.SetRemember(&remember);
    };
}

} // namespace Korvanel::Games::Quillory::Layouts
