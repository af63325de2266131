/*
 * Checks how the device's locale picks a language and how texts are found and formatted in it. A
 * LocaleHelper gets its language from its argument or from the platform, loads the file of that
 * name under Strings from the current Engine::Resources, and turns to English when there is none.
 * Platform and resources therefore have to be set before a helper is built. DeviceLanguages maps
 * language and country codes to a language, while the culture helper reduces them to three
 * cultures and asks the platform again at each call.
 */
#include "common/localization/LocaleHelper.h"
#include "common/localization/AndroidCultureLocaleHelper.h"
#include "common/localization/CultureLocaleHelperFactory.h"
#include "common/localization/DeviceLanguage.h"
#include "common/localization/LocalizedFileNotFoundException.h"
#include "engine/core/CapturingLogSink.h"
#include "engine/platform/Resources.h"
#include "support/ScopedPlatform.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <algorithm>

using Engine::LogLevel;
using Korvanel::Common::Locale::API::CultureLocale;
using Korvanel::Common::Locale::Impl::CultureLocaleHelperFactory;
using Korvanel::Common::Localization::DeviceLanguage;
using Korvanel::Common::Localization::DeviceLanguages;
using Korvanel::Common::Localization::LocaleHelper;
using Korvanel::Common::Localization::LocalizedFileNotFoundException;

namespace {

// An app with English and Portuguese texts.
class LocaleHelperTest : public ::testing::Test {
protected:
    // The members are built before this body runs, so resources already points at the scratch
    // folder when the files are written. In the English file "count" is a number on purpose of the
    // warning test, and the Portuguese file has neither "count" nor "score".
    LocaleHelperTest()
    {
        scratch.Write("Strings/English.json",
            R"({"play": "Play", "level": "Level {0} of {1}", "count": 3, "score": "[{0,5}|{1,-4}] {{{0}}}"})");
        scratch.Write("Strings/Portuguese.json", R"({"play": "Jogar", "level": "Nível {0} de {1}"})");
        previous = Engine::Resources::SetCurrent(&resources);
    }
    // This body runs before the members are destroyed, so the current pointer is moved away while
    // resources still exists.
    ~LocaleHelperTest() override { Engine::Resources::SetCurrent(previous); }

    Engine::Testing::ScopedPlatform platform;
    Engine::Testing::ScratchFolder scratch;
    // Needs scratch to be declared above it, as members are initialized in the order of their
    // declaration.
    Engine::Resources resources { scratch.Path() };
    Engine::Resources* previous = nullptr;
};

} // namespace

TEST_F(LocaleHelperTest, TheDevicesLanguageGivesTheTexts)
{
    platform.android.language = "pt";
    platform.android.country = "BR";
    const LocaleHelper locale;
    EXPECT_EQ(locale.CurrentSystemLanguage(), DeviceLanguage::Portuguese);
    EXPECT_EQ(locale.CurrentLanguage(), "Portuguese");
    EXPECT_EQ(locale.GetText("play"), "Jogar");
    EXPECT_EQ(locale.Format("level", { "2", "4" }), "Nível 2 de 4");
    // Keys without a text show themselves, also as formats.
    EXPECT_EQ(locale.GetText("score"), "score");
    EXPECT_EQ(locale.Format("{0} stars", { "3" }), "3 stars");
}

TEST_F(LocaleHelperTest, ALanguageWithoutTextsFallsBackToEnglishAndSaysSo)
{
    // Has to be in place before the helper, which logs the missing file while it is being
    // constructed.
    Engine::CapturingLogSink log;
    platform.android.language = "de";
    const LocaleHelper locale;
    EXPECT_EQ(locale.CurrentSystemLanguage(), DeviceLanguage::English);
    EXPECT_EQ(locale.CurrentLanguage(), "English");
    EXPECT_EQ(locale.GetText("play"), "Play");

    const auto& lines = log.Lines();
    const auto found = std::find_if(lines.begin(), lines.end(),
        [](const auto& line) { return line.message == "Localized string file 'German' not found!"; });
    // The entry is dereferenced below, so the test must stop here if the message was not logged.
    ASSERT_NE(found, lines.end());
    EXPECT_EQ(found->level, LogLevel::Information);
    // The entry straight after the message names the load that failed; anything logged between the
    // two would break this check.
    ASSERT_NE(found + 1, lines.end());
    EXPECT_EQ((found + 1)->level, LogLevel::Information);
    EXPECT_NE((found + 1)->message.find("LoadLanguage(\"German\")"), std::string::npos);
    // A member that is not a text is left out, with a warning.
    EXPECT_EQ(locale.GetText("count"), "count");
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "\"count\" in Strings/English is not a text"));

    // A runtime that cannot tell counts as an unknown language.
    platform.android.failing = true;
    EXPECT_EQ(LocaleHelper().CurrentSystemLanguage(), DeviceLanguage::English);
}

TEST_F(LocaleHelperTest, WithoutEnglishTextsCreationFails)
{
    Engine::Testing::ScratchFolder empty;
    Engine::Resources none(empty.Path());
    Engine::Resources::SetCurrent(&none);
    Engine::CapturingLogSink log;
    try {
        // French is tried first and only logged as missing. The error comes from the fallback,
        // which is why it names English and not the language asked for.
        const LocaleHelper locale(DeviceLanguage::French);
        FAIL() << "created without texts";
    } catch (const LocalizedFileNotFoundException& e) {
        EXPECT_STREQ(e.what(), "Localized string file 'English' not found!");
    }
    EXPECT_TRUE(log.Contains(LogLevel::Information, "Localized string file 'French' not found!"));
    // The local resources end with this test, and the Italian part below needs the scratch folder
    // again.
    Engine::Resources::SetCurrent(&resources);

    // A file that is no JSON object loads nothing, and is no error.
    scratch.Write("Strings/Italian.json", R"(["play", "Gioca"])");
    // The file exists, so there is no fallback: the language stays Italian although the array
    // gives no texts.
    const LocaleHelper italian(DeviceLanguage::Italian);
    EXPECT_EQ(italian.CurrentLanguage(), "Italian");
    EXPECT_EQ(italian.GetText("play"), "play");
}

TEST_F(LocaleHelperTest, FormatsFillPlaceholdersAndAlignment)
{
    const LocaleHelper locale(DeviceLanguage::English);
    // {0,5} pads "ab" on the left with three spaces. {1,-4} pads on the right, and the two UTF-8
    // bytes of the accented letter count as one character, so it gets three spaces as well.
    // Doubled braces stand for single ones, which turns {{{0}}} into {ab}.
    EXPECT_EQ(locale.Format("score", { "ab", "\xC3\xA9" }), "[   ab|\xC3\xA9   ] {ab}");
    // Placeholders may come in any order and repeat, and the N2 after the colon has no effect on a
    // text.
    EXPECT_EQ(locale.Format("{1}{0}{1:N2}", { "x", "y" }), "yxy");

    Engine::CapturingLogSink log;
    // With two arguments, {2} is one past the last. The others have an unclosed brace, a stray
    // one, an index that is no number and a width that is none. Each format comes back unchanged
    // and logs one error, five in all.
    for (const char* malformed : { "{2} too far", "open {0", "close }", "{a}", "{0,x}" }) {
        EXPECT_EQ(locale.Format(malformed, { "a", "b" }), malformed);
    }
    EXPECT_EQ(log.Count(LogLevel::Error), 5U);
}

TEST(DeviceLanguages, JavaLocaleCodesName)
{
    struct Case {
        const char* language;
        const char* country;
        DeviceLanguage expected;
    };
    for (const Case& c : {
             // Letter case does not matter. "iw" and "in" are the old codes Java has used for
             // Hebrew and Indonesian, and Chinese needs the country to choose between its two
             // scripts.
             Case { "en", "US", DeviceLanguage::English },
             Case { "PT", "", DeviceLanguage::Portuguese },
             Case { "iw", "IL", DeviceLanguage::Hebrew },
             Case { "in", "ID", DeviceLanguage::Indonesian },
             Case { "nb", "NO", DeviceLanguage::Norwegian },
             Case { "zh", "CN", DeviceLanguage::ChineseSimplified },
             Case { "zh", "tw", DeviceLanguage::ChineseTraditional },
             Case { "xx", "", DeviceLanguage::Unknown },
             Case { "", "", DeviceLanguage::Unknown },
         }) {
        EXPECT_EQ(DeviceLanguages::FromLocale(c.language, c.country), c.expected) << c.language << "_" << c.country;
    }
    EXPECT_EQ(DeviceLanguages::Name(DeviceLanguage::SerboCroatian), "SerboCroatian");
}

TEST(CultureLocale, TheJavaLocaleGivesOneOfThreeCultures)
{
    Engine::Testing::ScopedPlatform platform;
    const auto helper = CultureLocaleHelperFactory::Make();
    struct Case {
        const char* language;
        const char* country;
        CultureLocale expected;
    };
    for (const Case& c : {
             // The language decides first: GB without a language is still EN_US, and so is
             // Spanish. Within English, GB and 150, the UN code for Europe, give EN_UK; a missing
             // country gives EN_US.
             Case { "EN", "GB", CultureLocale::EN_UK },
             Case { "en", "150", CultureLocale::EN_UK },
             Case { "en", "US", CultureLocale::EN_US },
             Case { "en", "", CultureLocale::EN_US },
             Case { "pt", "BR", CultureLocale::PT },
             Case { "es", "ES", CultureLocale::EN_US },
             Case { "", "GB", CultureLocale::EN_US },
         }) {
        // The one helper made above sees each change, so it must not remember an earlier answer.
        platform.android.language = c.language;
        platform.android.country = c.country;
        EXPECT_EQ(helper->CurrentCultureLocale(), c.expected) << c.language << "_" << c.country;
    }

    Engine::CapturingLogSink log;
    // A failing platform still yields a culture, EN_US, with two errors logged for the one call.
    platform.android.failing = true;
    EXPECT_EQ(helper->CurrentCultureLocale(), CultureLocale::EN_US);
    EXPECT_EQ(log.Count(LogLevel::Error), 2U);
}
