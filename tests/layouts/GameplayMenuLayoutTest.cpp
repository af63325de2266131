// The in-game menu as a player meets it: built from its template under the game's surface
// on a headless world, opened, pressed and closed through the test driver.

#include "layouts/menu/GameplayMenuLayout.h"

#include "common/analytics/ServiceAnalytics.h"
#include "common/analytics/SharedAnalytics.h"
#include "common/app/KorvanelGamesSettings.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/headless/TestDriver.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "gameplay/audio/PreferencesAudioUseCaseGateway.h"
#include "gameplay/autohint/AutoHintIntervalsInSecondsFactory.h"
#include "gameplay/autohint/AutoHintUseCase.h"
#include "gameplay/autohint/PreferencesAutoHintGateway.h"
#include "gameplay/menu/UIGameplayMenuPresenter.h"
#include "gameplay/themes/ThemeFactory.h"
#include "layouts/platform/PlatformSceneLayout.h"
#include "model/TanzorSolitaire.h"
#include "gameplay/context/QuilloryContext.h"
#include "support/BoardFixtures.h"
#include "support/ScopedPlatform.h"
#include "support/StaticReset.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace Engine;
using Korvanel::Games::Quillory::UIGameplayMenuPresenter;
using Korvanel::Games::Quillory::Context::QuilloryContext;
using Korvanel::Games::Quillory::Layouts::GameplayMenuLayout;
using Korvanel::Games::Quillory::Layouts::PlatformSceneLayout;
using Korvanel::Games::Quillory::Model::TanzorSolitaire;
using namespace Korvanel::Games::Quillory::UseCases::AutoHint::Impl;
using Korvanel::Games::Quillory::UseCases::Audio::Impl::PreferencesAudioUseCaseGateway;
using Korvanel::Games::Quillory::UseCases::Gameplay::ScreenUI::Impl::ThemeFactory;
namespace Settings = Korvanel::Common::App::KorvanelGamesSettings;

namespace {

// The menu on the game's surface over a screen of the given size, with the game's audio
// switches and the automatic hints of a small game, both stored in the preferences.
class Menu {
public:
    // The context is reset before the template is instantiated, so no audio switch flipped by an
    // earlier test shows in this menu. By the time the body runs, the members below are already
    // built; only the scene, the started session and the hints are added here.
    explicit Menu(Vector2 screen = { 1280.0F, 720.0F })
        : runner(screen)
    {
        Quillory::Testing::StaticReset::QuilloryContext();
        // SetCurrent hands back the analytics it replaces; the destructor puts that one back
        // before the member installed here is destroyed.
        previousAnalytics = Korvanel::Common::Analytics::SharedAnalytics::SetCurrent(&analytics);
        GameObject& surface = runner.GetWorld().CreateObject("Canvas");
        canvas = &surface.AddComponent<Canvas>();
        // The same reference size and match value as the platform scene, so positions and sizes
        // read in the tests are in the game's own UI units.
        canvas->SetReferenceResolution({ PlatformSceneLayout::ReferenceWidth, PlatformSceneLayout::ReferenceHeight });
        canvas->SetMatchWidthOrHeight(PlatformSceneLayout::MatchWidthOrHeight);
        root = &Scene::Instantiate(GameplayMenuLayout::Template(), surface);
        presenter = root->GetComponent<UIGameplayMenuPresenter>();
        // The session is started before the hints are built on it, and the hints keep only a plain
        // pointer to it.
        session.Start();
        hints = std::make_unique<AutoHintUseCase>(AutoHintIntervalsInSecondsFactory::MakeAutoHintIntervalsInSeconds(true),
            &session, std::make_unique<PreferencesAutoHintGateway>());
    }
    // The body runs before any member is destroyed, so the presenter drops its handlers while both
    // use cases still exist. The hints go with the members, and the audio belongs to the context
    // reset in the last step. That reset also has to come while the platform's preferences are
    // still alive.
    ~Menu()
    {
        // As the gameplay screen does when it stops listening.
        presenter->SetAutoHintUseCase(nullptr);
        presenter->SetAudioUseCase(nullptr);
        Korvanel::Common::Analytics::SharedAnalytics::SetCurrent(previousAnalytics);
        Quillory::Testing::StaticReset::QuilloryContext();
    }

    // The menu as the gameplay screen leaves it once it listens.
    void Listen()
    {
        // The presenter borrows both pointers and follows their changes until it is given null.
        // Setting them also writes the labels at once, without a frame in between.
        presenter->SetAutoHintUseCase(hints.get());
        presenter->SetAudioUseCase(&QuilloryContext::Audio());
    }
    // BtMenu is a toggle, so this expects a closed menu; called on an open one, it would close it.
    // The wait lets the opening animation finish before a test presses anything in the panel. A
    // failed ASSERT here leaves only this helper, and the calling test goes on.
    void OpenFully()
    {
        ASSERT_TRUE(driver.Click(*root, "BtMenu"));
        driver.Advance(UIGameplayMenuPresenter::OpenSeconds);
    }
    [[nodiscard]] std::string Label(const char* path) const { return driver.ReadText(*root, path); }
    [[nodiscard]] GameObject& Get(const char* path) const { return driver.Get(*root, path); }
    // Flattens each recorded event to its name, with ":" and the id when it has one: a
    // crossPromotion event with id "Ulmira" becomes "crossPromotion:Ulmira", while sendFeedback
    // without an id stays as it is. The id must hold a string, as std::get throws for another
    // type.
    [[nodiscard]] std::vector<std::string> Events() const
    {
        std::vector<std::string> ids;
        for (const auto& e : platform.analytics.Events()) {
            const auto id = e.parameters.find("id");
            ids.push_back(e.name + (id != nullptr ? ":" + std::get<std::string>(*id) : ""));
        }
        return ids;
    }

    // Order matters from here down, since members are destroyed in reverse: the platform is built
    // first and outlives the analytics, the world and the use cases.
    Testing::ScopedPlatform platform;
    Korvanel::Common::Analytics::Service::Impl::ServiceAnalytics analytics;
    Korvanel::Common::Analytics::API::IAnalytics* previousAnalytics = nullptr;
    HeadlessRunner runner;
    TestDriver driver { runner };
    // These three point into the runner's world, which owns the objects; they are valid as long as
    // the runner is.
    Canvas* canvas = nullptr;
    GameObject* root = nullptr;
    UIGameplayMenuPresenter* presenter = nullptr;
    // Four tiles in one row making two pairs: the 3s at the ends and the 8s between them.
    TanzorSolitaire session { Quillory::Testing::BoardOf(
        { { { 0, 0, 0 }, 3 }, { { 2, 0, 0 }, 8 }, { { 4, 0, 0 }, 8 }, { { 6, 0, 0 }, 3 } }) };
    // Declared after the session it points to, so it is destroyed first.
    std::unique_ptr<AutoHintUseCase> hints;
};

} // namespace

// Walks one menu through its whole life: no use cases, listening, pressed, changed from outside,
// and let go. Each stage builds on the switch states the one before it left.
TEST(GameplayMenu, LabelsSayWhereEachSwitchStandsAndFollowEveryChange)
{
    Menu menu;
    EXPECT_EQ(menu.Label("Panel/Bt1"), "Play Ulmira");
    EXPECT_EQ(menu.Label("Panel/Bt2"), "Play Solitaire");
    EXPECT_EQ(menu.Label("Panel/BtJoinOurCommunity"), "Join Our Community");
    EXPECT_EQ(menu.Label("Panel/BtSendFeedback"), "Send Feedback");
    EXPECT_EQ(menu.Label("Panel/BtKorvanelGames"), "Korvanel Games");

    // Nothing set: the labels are left as they are, and pressing changes nothing.
    EXPECT_EQ(menu.Label("Panel/BtAutoHint"), "");
    // The handlers are called directly because the menu is still closed and its buttons take no
    // press. With no use case set, they must return without touching anything.
    menu.presenter->HandleBtAutoHintClicked();
    menu.presenter->HandleBtBackgroundMusicClicked();
    EXPECT_EQ(menu.Label("Panel/BtBackgroundMusic/BackgroundMusicText"), "");

    menu.Listen();
    EXPECT_EQ(menu.Label("Panel/BtAutoHint"), "Hints On");
    EXPECT_EQ(menu.Label("Panel/BtBackgroundMusic/BackgroundMusicText"), "Music On");
    EXPECT_EQ(menu.Label("Panel/BtSoundEffects/SoundEffectsText"), "Sounds On");

    menu.OpenFully();
    ASSERT_TRUE(menu.driver.Click(menu.Get("Panel/BtBackgroundMusic")));
    EXPECT_EQ(menu.Label("Panel/BtBackgroundMusic/BackgroundMusicText"), "Music Off");
    EXPECT_EQ(menu.Label("Panel/BtSoundEffects/SoundEffectsText"), "Sounds On");
    EXPECT_FALSE(QuilloryContext::Audio().BackgroundMusicEnabled());
    // The fallback 7 is a value the switch would not store, so reading 0 proves that the press
    // wrote the key and that the 0 is not just a default.
    EXPECT_EQ(menu.platform.prefs.GetInt(PreferencesAudioUseCaseGateway::BackgroundMusicEnabledKey, 7), 0);
    ASSERT_TRUE(menu.driver.Click(menu.Get("Panel/BtSoundEffects")));
    EXPECT_EQ(menu.Label("Panel/BtSoundEffects/SoundEffectsText"), "Sounds Off");
    EXPECT_FALSE(QuilloryContext::Audio().SoundEffectsEnabled());

    ASSERT_TRUE(menu.driver.Click(menu.Get("Panel/BtAutoHint")));
    EXPECT_EQ(menu.Label("Panel/BtAutoHint"), "Hints Off");
    EXPECT_FALSE(menu.hints->Enabled());
    ASSERT_TRUE(menu.driver.Click(menu.Get("Panel/BtAutoHint")));
    EXPECT_EQ(menu.Label("Panel/BtAutoHint"), "Hints On") << "twice: as it was";
    // A new gateway shares no state with menu.hints, so a true here comes from what the second
    // press stored.
    EXPECT_TRUE(PreferencesAutoHintGateway().LoadEnabledValue());
    EXPECT_TRUE(menu.presenter->IsOpen()) << "the switches keep the menu open";

    // A change from elsewhere shows too.
    QuilloryContext::Audio().SetBackgroundMusicEnabled(true);
    EXPECT_EQ(menu.Label("Panel/BtBackgroundMusic/BackgroundMusicText"), "Music On");
    // Changed on the use case itself, not through the button; the label is read straight after, so
    // the change handler has to write it synchronously.
    menu.hints->SetEnabled(false);
    EXPECT_EQ(menu.Label("Panel/BtAutoHint"), "Hints Off");

    // Once the screen stops listening, the labels stay and the use cases are let go.
    menu.presenter->SetAutoHintUseCase(nullptr);
    menu.presenter->SetAudioUseCase(nullptr);
    // No handler may stay behind on either use case, or a later change would call into a presenter
    // that has stopped listening.
    EXPECT_FALSE(menu.hints->PropertyChanged().HasHandlers());
    EXPECT_FALSE(QuilloryContext::Audio().PropertyChanged().HasHandlers());
    // The hints are on again while the label still reads "Hints Off", which shows that the
    // presenter no longer follows them.
    menu.hints->SetEnabled(true);
    EXPECT_EQ(menu.Label("Panel/BtAutoHint"), "Hints Off");
    // The button still accepts the press, but nothing is behind it: the effects were switched off
    // earlier, and a press that got through would have turned them back on.
    ASSERT_TRUE(menu.driver.Click(menu.Get("Panel/BtSoundEffects")));
    EXPECT_FALSE(QuilloryContext::Audio().SoundEffectsEnabled());
}

TEST(GameplayMenu, AudioSwitchesWorkOnlyForThemesWithSounds)
{
    using Themes = ThemeFactory::Themes;
    // Each theme is paired with whether its audio switches should work; of the five, Christmas
    // alone expects true.
    for (const auto& [theme, sounds] : { std::pair { Themes::Cards, false }, std::pair { Themes::Classic, false },
             std::pair { Themes::Christmas, true }, std::pair { Themes::Characters, false },
             std::pair { Themes::Easter, false } }) {
        SCOPED_TRACE(ThemeFactory::ToString(theme));
        // A new menu for each theme resets the context, so both audio switches start on in every
        // round.
        Menu menu;
        menu.Listen();
        menu.presenter->HandleTheme(ThemeFactory::Get(theme));
        menu.OpenFully();
        for (const char* path : { "Panel/BtBackgroundMusic", "Panel/BtSoundEffects" }) {
            GameObject& button = menu.Get(path);
            EXPECT_EQ(button.GetComponent<Button>()->Interactable(), sounds) << path;
            EXPECT_FLOAT_EQ(button.GetComponent<CanvasGroup>()->Alpha(), sounds ? 1.0F : UIGameplayMenuPresenter::UnavailableAlpha)
                << path;
            // The driver reports whether the press was taken, so a button that is not interactable
            // must give false.
            EXPECT_EQ(menu.driver.Click(button), sounds) << path;
        }
        // Both switches start on. With Christmas the two presses land and turn them off, so
        // enabled is false, which is !sounds; with Cards the presses are refused and they stay on,
        // which is again !sounds.
        EXPECT_EQ(QuilloryContext::Audio().BackgroundMusicEnabled(), !sounds);
        EXPECT_EQ(QuilloryContext::Audio().SoundEffectsEnabled(), !sounds);
        EXPECT_TRUE(menu.driver.Click(menu.Get("Panel/BtAutoHint"))) << "hints do not depend on the theme";
        // The next game's theme decides afresh.
        menu.presenter->HandleTheme(ThemeFactory::Cards());
        // Matters most after Christmas, whose buttons were live a moment ago: switching to Cards
        // has to disable them again rather than leave the earlier state.
        EXPECT_FALSE(menu.driver.Click(menu.Get("Panel/BtSoundEffects")));
    }
}

TEST(GameplayMenu, LinksOpenTheirPagesAndCloseTheMenu)
{
    // Listen is not called, so the links have to work without any use case set.
    Menu menu;
    // The feedback mail's subject carries this version, so it is set before the link is pressed.
    menu.platform.android.versionName = "2.0.1";
    for (const char* link : { "Bt1", "Bt2", "BtJoinOurCommunity", "BtSendFeedback", "BtKorvanelGames" }) {
        // Each link closes the menu, which is why the toggle opens it again on the next turn; the
        // wait at the end of the loop lets the closing finish first.
        menu.OpenFully();
        ASSERT_TRUE(menu.driver.Click(menu.Get((std::string("Panel/") + link).c_str()))) << link;
        EXPECT_FALSE(menu.presenter->IsOpen()) << link;
        menu.driver.Advance(UIGameplayMenuPresenter::CloseSeconds);
    }
    // The recorded addresses follow the order of the presses, so both this list and the event list
    // below must keep the order of the links above.
    EXPECT_EQ(menu.platform.urls.urls,
        (std::vector<std::string> {
            "market://details?id=" + std::string(Settings::UlmiraPackageName),
            "market://details?id=" + std::string(Settings::TarnbelPackageName),
            std::string(Settings::QuilloryFacebookGroupURL),
            "mailto:" + std::string(Settings::SupportEmailAddress) + "?subject=Feedback%20-%20Tanzor%20Zidere%20(2.0.1/Android)",
            std::string(Settings::FacebookPageWebURL),
        }));
    EXPECT_EQ(menu.Events(),
        (std::vector<std::string> { "crossPromotion:Ulmira", "crossPromotion:Tarnbel", "crossPromotion:FacebookGroup",
            "sendFeedback", "crossPromotion:FacebookProfile" }));
}

TEST(GameplayMenu, OpensAndClosesQuicklyAndTakesNoPressWhileClosed)
{
    Menu menu;
    menu.Listen();
    GameObject& panel = menu.Get("Panel");
    auto* group = panel.GetComponent<CanvasGroup>();
    EXPECT_FALSE(panel.ActiveSelf()) << "closed at first";
    EXPECT_FALSE(menu.Get("Overlay").ActiveSelf());

    ASSERT_TRUE(menu.driver.Click(*menu.root, "BtMenu"));
    EXPECT_TRUE(menu.presenter->IsOpen());
    // Read before any further time passes, to catch the animation on its way; after OpenSeconds
    // both values must have reached exactly 1.
    EXPECT_LT(group->Alpha(), 1.0F) << "it fades in";
    EXPECT_LT(panel.Transform().LocalScale().x, 1.0F) << "and grows";
    menu.driver.Advance(UIGameplayMenuPresenter::OpenSeconds);
    EXPECT_FLOAT_EQ(group->Alpha(), 1.0F);
    EXPECT_FLOAT_EQ(panel.Transform().LocalScale().x, 1.0F);

    // A press beside the panel (the upper right of the screen) closes it; at once the
    // panel takes no more presses, and it is hidden when the fade is done.
    const Vector2 corner = menu.canvas->CanvasToScreen({ 1200.0F, 650.0F });
    EXPECT_TRUE(menu.driver.ClickAt(corner));
    EXPECT_FALSE(menu.presenter->IsOpen());
    EXPECT_FALSE(menu.driver.Click(menu.Get("Panel/BtAutoHint")));
    // Confirms that the refused press did not reach the switch behind the button either.
    EXPECT_TRUE(menu.hints->Enabled());
    menu.driver.Advance(UIGameplayMenuPresenter::CloseSeconds);
    EXPECT_FALSE(panel.ActiveSelf());
    EXPECT_FALSE(menu.driver.ClickAt(corner)) << "closed, the menu leaves the screen to the board";

    // Its own button opens and closes it; reopened while closing, it comes back smoothly.
    ASSERT_TRUE(menu.driver.Click(*menu.root, "BtMenu"));
    menu.driver.Advance(UIGameplayMenuPresenter::OpenSeconds);
    ASSERT_TRUE(menu.driver.Click(*menu.root, "BtMenu"));
    EXPECT_FALSE(menu.presenter->IsOpen());
    // Alpha just after the closing press. Reopening must go on from about there: from 0.9 it may
    // read 0.7 at the lowest, which leaves room for a step of the fade but not for a restart from
    // nothing.
    const float halfway = group->Alpha();
    ASSERT_TRUE(menu.driver.Click(*menu.root, "BtMenu"));
    EXPECT_GE(group->Alpha(), halfway - 0.2F);
    menu.driver.Advance(UIGameplayMenuPresenter::OpenSeconds);
    // The interrupted closing must not hide the panel later, once the reopening has run its full
    // time.
    EXPECT_TRUE(panel.ActiveSelf());
    EXPECT_FLOAT_EQ(group->Alpha(), 1.0F);
    EXPECT_TRUE(menu.driver.Click(menu.Get("Panel/BtAutoHint")));
    EXPECT_FALSE(menu.hints->Enabled());
}

TEST(GameplayMenu, SitsInTheLowerLeftWithRoomyTargetsOnBothShapes)
{
    for (const Vector2 screen : { Vector2 { 1280.0F, 720.0F }, Vector2 { 1080.0F, 1920.0F } }) {
        Menu menu(screen);
        menu.OpenFully();
        // Taken from the canvas object and not from the screen, because the rects below are in UI
        // units and not in pixels.
        const Vector2 surface = menu.canvas->Object().Transform().Size();
        const Rect button = menu.Get("BtMenu").Transform().WorldRect();
        EXPECT_FLOAT_EQ(button.x, 24.0F) << screen.x;
        EXPECT_FLOAT_EQ(button.y, 24.0F) << screen.x;
        const Rect panel = menu.Get("Panel").Transform().WorldRect();
        EXPECT_FLOAT_EQ(panel.x, button.x);
        EXPECT_GT(panel.y, button.Max().y) << "above its button";
        EXPECT_LE(panel.Max().y, surface.y - 24.0F) << screen.x << ": the panel fits the surface";
        int buttons = 0;
        // Held in a std::function so that the lambda can call itself by name for the children. The
        // Overlay is skipped by name and counts neither for the size check nor for the total.
        std::function<void(GameObject&)> visit = [&](GameObject& object) {
            if (object.GetComponent<Button>() != nullptr && object.Name() != "Overlay") {
                const Vector2 size = object.Transform().WorldRect().Size();
                EXPECT_GE(size.x, 56.0F) << object.Name();
                EXPECT_GE(size.y, 56.0F) << object.Name();
                ++buttons;
            }
            for (std::size_t i = 0; i < object.ChildCount(); ++i)
                visit(object.Child(i));
        };
        visit(*menu.root);
        // BtMenu, five links and three switches. The exact count also keeps the size checks from
        // passing on a walk that found no buttons.
        EXPECT_EQ(buttons, 9);
    }
}
