// The five themes, the current theme and its seasonal default, the theme analytics, and
// the pictures kept ready for the next board.

#include "engine/core/World.h"
#include "engine/platform/Clock.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/Resources.h"
#include "engine/platform/SqlitePlayerPrefs.h"
#include "gameplay/themes/ThemeAnalytics.h"
#include "gameplay/themes/ThemeFactory.h"
#include "gameplay/themes/ThemeGateway.h"
#include "gameplay/themes/ThemePictures.h"
#include "gameplay/context/QuilloryContext.h"
#include "support/ManualClock.h"
#include "support/ScopedPlatform.h"
#include "support/ScratchFolder.h"
#include "support/StaticReset.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

using namespace Korvanel::Games::Quillory::UseCases::Gameplay::ScreenUI::Impl;
using Korvanel::Games::Quillory::ThemeAnalytics;
using Korvanel::Games::Quillory::Context::QuilloryContext;
using Base::DateTime;
using Themes = ThemeFactory::Themes;

namespace {

// Shorthand for a UTC time with zero seconds.
DateTime Utc(int year, int month, int day, int hour, int minute)
{
    return DateTime(year, month, day, hour, minute, 0, DateTime::Kind::Utc);
}

class ThemesTest : public ::testing::Test {
protected:
    ThemesTest() { Restart(); }
    // The context is reset here as well, because some tests prepare it and it would go on
    // reporting to a platform that is about to be destroyed.
    ~ThemesTest() override
    {
        Restart();
        Quillory::Testing::StaticReset::QuilloryContext();
    }

    // What a new process would find.
    static void Restart()
    {
        // Only what is held in memory is forgotten. The preferences stay, as they would when the
        // game is started again.
        Quillory::Testing::StaticReset::ThemeGateway();
        Quillory::Testing::StaticReset::ThemePictures();
    }
    // Asks for the key and not for its value, because Cards is stored as 0 and would look like a
    // missing number.
    [[nodiscard]] bool Stored() { return platform.prefs.HasKey(ThemeGateway::CurrentThemeKey); }
    // The "themeUsed" events that reached the game's analytics service, by their "id".
    [[nodiscard]] std::vector<std::string> ThemesUsed() const
    {
        // Keeps the order in which the events arrived, so tests can compare the whole list. The id
        // is expected to be text, also for themes known only by number.
        std::vector<std::string> ids;
        for (const auto& event : platform.analytics.Events()) {
            if (event.name == "themeUsed")
                ids.push_back(std::get<std::string>(*event.parameters.find("id")));
        }
        return ids;
    }

    Engine::Testing::ScopedPlatform platform;
    // Berlin, so that the local month differs from the UTC month around midnight.
    Engine::ManualClock clock { Utc(2026, 6, 15, 12, 0), "Europe/Berlin" };
};

} // namespace

// Needs no fixture: the factory's themes depend on neither preferences nor clock.
TEST(ThemeFactory, FiveThemesWithTheirGeometryPathsAndSounds)
{
    struct Case {
        Theme theme;
        Engine::Vector2 perspective;
        Engine::Vector2 offset;
        const char* folder;
        int rotationRange;
    };
    // In four themes the offset is twice the perspective, as in 0.082 and 0.164. Cards differs:
    // its offset is the perspective plus 0.1 on both axes, and it alone has a rotation range.
    const Case cases[] = {
        { ThemeFactory::Cards(), { 0.01F, 0.035F }, { 0.11F, 0.135F }, "Themes/Cards", 4 },
        { ThemeFactory::Classic(), { 0.126F, 0.092F }, { 0.252F, 0.184F }, "Themes/Classic", 0 },
        { ThemeFactory::Christmas(), { 0.082F, 0.082F }, { 0.164F, 0.164F }, "Themes/Christmas", 0 },
        { ThemeFactory::Characters(), { 0.082F, 0.082F }, { 0.164F, 0.164F }, "Themes/Characters", 0 },
        { ThemeFactory::Easter(), { 0.082F, 0.082F }, { 0.164F, 0.164F }, "Themes/Easter", 0 },
    };
    for (const Case& c : cases) {
        const std::string folder = c.folder;
        EXPECT_EQ(c.theme.TilePerspectiveInPercentage, c.perspective) << folder;
        EXPECT_EQ(c.theme.TileOffsetInPercentage, c.offset) << folder;
        EXPECT_EQ(c.theme.BackgroundFilePath, folder + "/Background");
        EXPECT_EQ(c.theme.TileSetFilePath, folder + "/TileSet");
        EXPECT_EQ(c.theme.RotationRange, c.rotationRange) << folder;
        const bool christmas = folder == "Themes/Christmas";
        EXPECT_EQ(c.theme.AreSoundsAvailable(), christmas) << folder;
        if (!christmas) {
            EXPECT_TRUE(c.theme.BackgroundMusicFilePaths.empty()) << folder;
            // The three paths are joined, so one comparison with empty text proves that each of
            // them is empty.
            EXPECT_EQ(c.theme.TileSelectedSoundEffectFilePath + c.theme.TilesMatchedSoundEffectFilePath
                    + c.theme.GameCompletedSoundEffectFilePath,
                "")
                << folder;
        }
    }
    const Theme christmas = ThemeFactory::Christmas();
    EXPECT_EQ(christmas.BackgroundMusicFilePaths, (std::vector<std::string> { "Themes/Christmas/BackgroundMusic1",
                                                      "Themes/Christmas/BackgroundMusic2", "Themes/Christmas/BackgroundMusic3" }));
    EXPECT_EQ(christmas.TileSelectedSoundEffectFilePath, "Themes/Christmas/TileSelectedSoundEffect");
    EXPECT_EQ(christmas.TilesMatchedSoundEffectFilePath, "Themes/Christmas/TilesMatchedSoundEffect");
    EXPECT_EQ(christmas.GameCompletedSoundEffectFilePath, "Themes/Christmas/GameCompletedSoundEffect");

    EXPECT_EQ(ThemeFactory::ToString(Themes::Characters), "Characters");
    // A number outside the enumeration is written as digits and not refused. The analytics rely on
    // this to report such a theme.
    EXPECT_EQ(ThemeFactory::ToString(static_cast<Themes>(-3)), "-3");
}

TEST_F(ThemesTest, TheSeasonalDefaultFollowsTheLocalMonth)
{
    struct Case {
        DateTime utc;
        Themes expected;
    };
    // Each pair lies on either side of a local month boundary. Berlin is one hour ahead of UTC in
    // winter and two at the end of April, so 21:30 UTC on 30 April is 23:30 there. March and April
    // give Easter, December gives Christmas, and the other months tried give Cards.
    const Case cases[] = {
        { Utc(2026, 2, 28, 22, 59), Themes::Cards },      // 23:59 on 28 February
        { Utc(2026, 2, 28, 23, 30), Themes::Easter },     // 00:30 on 1 March, still February in UTC
        { Utc(2026, 4, 30, 21, 30), Themes::Easter },     // 23:30 on 30 April
        { Utc(2026, 4, 30, 22, 30), Themes::Cards },      // 00:30 on 1 May
        { Utc(2026, 11, 30, 22, 30), Themes::Cards },     // 23:30 on 30 November
        { Utc(2026, 11, 30, 23, 30), Themes::Christmas }, // 00:30 on 1 December
        { Utc(2026, 12, 31, 22, 30), Themes::Christmas }, // 23:30 on 31 December
        { Utc(2026, 12, 31, 23, 30), Themes::Cards },     // 00:30 on 1 January
    };
    for (const Case& c : cases) {
        // No restart is needed between the cases: GetDefaultTheme works from the clock at every
        // call, while CurrentTheme keeps its first answer.
        clock.Set(c.utc);
        EXPECT_EQ(ThemeGateway::GetDefaultTheme(), c.expected) << Engine::Clock::Now().Month() << "/" << Engine::Clock::Now().Day();
    }
}

TEST_F(ThemesTest, AFirstRunInDecemberIsChristmasAndStoresNothing)
{
    // Noon is far from any month boundary, so only the season matters here, and GetCurrent must
    // follow the default just as CurrentTheme does.
    clock.Set(Utc(2026, 12, 1, 9, 0));
    EXPECT_EQ(ThemeGateway::CurrentTheme(), Themes::Christmas);
    EXPECT_EQ(ThemeFactory::GetCurrent().TileSetFilePath, "Themes/Christmas/TileSet");
    EXPECT_FALSE(Stored());
}

TEST_F(ThemesTest, TheDefaultIsDecidedOncePerRun)
{
    // Started at 23:50 on 30 November: Cards, also after midnight, until the next start.
    clock.Set(Utc(2026, 11, 30, 22, 50));
    EXPECT_EQ(ThemeGateway::CurrentTheme(), Themes::Cards);
    // From 23:50 local time this leads to 00:10 on 1 December.
    clock.Advance(Base::TimeSpan::FromMinutes(20));
    // Makes sure that the month really changed, as otherwise the next check would prove nothing.
    ASSERT_EQ(Engine::Clock::Now().Month(), 12);
    EXPECT_EQ(ThemeGateway::CurrentTheme(), Themes::Cards);
    EXPECT_FALSE(Stored());
    // A new start decides again, and now finds December.
    Restart();
    EXPECT_EQ(ThemeGateway::CurrentTheme(), Themes::Christmas);
}

TEST_F(ThemesTest, CardsChosenInDecemberIsStoredAsZeroAndOutlastsTheSeasons)
{
    // A real preference file is used here, because the point is that the choice survives closing
    // and opening it.
    Engine::Testing::ScratchFolder folder;
    const auto file = folder.Path() / "prefs.sqlite3";
    clock.Set(Utc(2026, 12, 10, 12, 0));
    {
        // The inner scope closes this store before the same file is opened again below.
        Engine::SqlitePlayerPrefs prefs(file);
        Engine::IPlayerPrefs* previous = Engine::PlayerPrefs::SetCurrent(&prefs);
        ASSERT_EQ(ThemeGateway::CurrentTheme(), Themes::Christmas);
        ThemeGateway::SetCurrentTheme(Themes::Cards);
        // Cards is stored as 0, and the fallback of -1 shows that the number was truly written.
        EXPECT_EQ(prefs.GetInt(ThemeGateway::CurrentThemeKey, -1), 0);
        // Must come before the scope ends, or the current preferences would point to a destroyed
        // object.
        Engine::PlayerPrefs::SetCurrent(previous);
    }
    // A new process a year later, over the same preference file.
    clock.Set(Utc(2027, 12, 24, 12, 0));
    // Without this the gateway would answer from memory and the file would not be read at all.
    Restart();
    Engine::SqlitePlayerPrefs reopened(file);
    Engine::IPlayerPrefs* previous = Engine::PlayerPrefs::SetCurrent(&reopened);
    // In December an absent choice would give Christmas, so Cards shows that the stored 0 counts
    // as a choice and not as nothing stored.
    EXPECT_EQ(ThemeGateway::CurrentTheme(), Themes::Cards);
    Engine::PlayerPrefs::SetCurrent(previous);
}

TEST_F(ThemesTest, AStoredValueOutsideTheFiveIsKeptDrawnAsCardsAndReportedByNumber)
{
    QuilloryContext::Prepare();
    // Without this flag LogUsedTheme reports nothing. It is set before any ThemeAnalytics is made,
    // because each one reads it when constructed.
    platform.prefs.SetInt(ThemeAnalytics::WasThemeSelectedKey, 1);
    // The themes are numbered 0 to 4, so 5 is the first number above them and -1 the first below.
    for (const int stored : { 7, -1, 5 }) {
        // Makes the gateway forget the number from the round before, so that it reads the one
        // stored next.
        Restart();
        platform.prefs.SetInt(ThemeGateway::CurrentThemeKey, stored);
        // The number is passed on unchanged. Only the drawing falls back to Cards, so the stored
        // value is not lost.
        EXPECT_EQ(static_cast<int>(ThemeGateway::CurrentTheme()), stored);
        EXPECT_EQ(ThemeFactory::GetCurrent().TileSetFilePath, "Themes/Cards/TileSet") << stored;
        ThemeAnalytics().LogUsedTheme();
    }
    EXPECT_EQ(ThemesUsed(), (std::vector<std::string> { "7", "-1", "5" }));
}

TEST_F(ThemesTest, ThemeUsedIsReportedOnlyOnceAThemeWasEverChosen)
{
    QuilloryContext::Prepare();
    // Made while no choice is stored. It keeps that answer for its whole life, whatever is stored
    // later.
    ThemeAnalytics chooser;
    EXPECT_FALSE(chooser.WasThemeSelected());
    // A board cleared before any choice reports nothing.
    ThemeAnalytics().LogUsedTheme();
    EXPECT_TRUE(ThemesUsed().empty());

    ThemeGateway::SetCurrentTheme(Themes::Classic);
    chooser.HandleThemeSelected(ThemeGateway::CurrentTheme());
    EXPECT_EQ(platform.prefs.GetInt(ThemeAnalytics::WasThemeSelectedKey, 0), 1);
    // The chooser's own flag stays as it was read, so it stores again on the next choice.
    EXPECT_FALSE(chooser.WasThemeSelected());
    // Removing the key makes the second store visible; otherwise the 1 from the first choice would
    // still be there.
    platform.prefs.DeleteKey(ThemeAnalytics::WasThemeSelectedKey);
    chooser.HandleThemeSelected(Themes::Easter);
    EXPECT_TRUE(platform.prefs.HasKey(ThemeAnalytics::WasThemeSelectedKey));

    // A fresh object reads the stored flag and so may report.
    ThemeAnalytics board;
    EXPECT_TRUE(board.WasThemeSelected());
    board.LogUsedTheme();
    // The report is Classic and not Easter: HandleThemeSelected stores only the flag, and the
    // gateway's theme was last set to Classic.
    EXPECT_EQ(ThemesUsed(), (std::vector<std::string> { "Classic" }));
}

TEST_F(ThemesTest, ThePicturesOfTheLastThemeAskedForAreKeptAndTheOthersFreed)
{
    Engine::Resources resources(QUILLORY_ASSETS_DIR);
    Engine::Resources* previous = Engine::Resources::SetCurrent(&resources);
    // Pictures are reduced to fit this size, which is why the background is expected to be 320
    // wide.
    resources.SetPictureSizeLimit(320, 180);
    // Advances loading frame by frame until the pictures are ready or the number of frames is used
    // up, and returns whether they are ready. With pictures already loaded it advances nothing.
    auto loadedWithin = [&](int frames) {
        for (int n = 0; n < frames && !ThemePictures::IsLoaded(); ++n)
            resources.AdvanceFrame();
        return ThemePictures::IsLoaded();
    };

    ThemePictures::Load(ThemeFactory::Classic());
    // Load only starts the work: the pictures arrive over later frames.
    EXPECT_FALSE(ThemePictures::IsLoaded());
    ASSERT_TRUE(loadedWithin(200));
    ASSERT_EQ(ThemePictures::TileSet().size(), 42U);
    EXPECT_EQ(ThemePictures::TileSet()[0]->Name(), "00-RedDragon");
    ASSERT_NE(ThemePictures::Background(), nullptr);
    EXPECT_EQ(ThemePictures::Background()->Width(), 320);
    // A board loading the same paths gets the same pictures.
    EXPECT_EQ(resources.LoadAllPictures("Themes/Classic/TileSet"), ThemePictures::TileSet());
    EXPECT_EQ(resources.LoadPicture("Themes/Classic/Background"), ThemePictures::Background());
    // Weak references keep nothing alive, so they can show later whether the first theme's 42
    // tiles and its background were really freed.
    std::vector<std::weak_ptr<const Engine::Picture>> classic(ThemePictures::TileSet().begin(), ThemePictures::TileSet().end());
    classic.push_back(ThemePictures::Background());

    // The same theme again changes nothing; another one lets the first go at once.
    ThemePictures::Load(ThemeFactory::Classic());
    EXPECT_TRUE(ThemePictures::IsLoaded());
    ThemePictures::Load(ThemeFactory::Christmas());
    EXPECT_FALSE(ThemePictures::IsLoaded());
    // Checked before any frame has passed: the old pictures go as soon as another theme is asked
    // for, so two sets need not be held during the load.
    for (const auto& picture : classic)
        EXPECT_TRUE(picture.expired());
    ASSERT_TRUE(loadedWithin(200));
    EXPECT_EQ(ThemePictures::TileSet().size(), 42U);
    // That is 42 tiles and one background. Any picture of Classic still in the cache would raise
    // the number.
    EXPECT_EQ(resources.CachedPictureCount(), 43U);
    // The resources are local to this test, so the earlier ones must be current again before it
    // returns.
    Engine::Resources::SetCurrent(previous);
}
