/*
 * Checks what CommandLine::Parse makes of argument lists: the defaults and the upper limits, the
 * refusals, and the options that open a screen. Parse returns an optional and writes its complaint
 * to a string passed in, so accepted lines are checked field by field and refused ones by the text
 * of that string. The refusals run from one table, each case pairing its arguments with a piece of
 * the message it must produce.
 */
#include "app/CommandLine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Korvanel::Games::Quillory::App::CommandLine;

namespace {

using Arguments = std::vector<std::string>;

TEST(CommandLine, TakesCountsUpToTheLargestItRuns)
{
    std::string error;
    // ASSERT rather than EXPECT on the optional here and below: the test must stop before an empty
    // one is dereferenced.
    const auto plain = CommandLine::Parse({}, error);
    ASSERT_TRUE(plain.has_value()) << error;
    EXPECT_EQ(plain->mode, CommandLine::Mode::Game);
    EXPECT_EQ(plain->screen, CommandLine::Screen::ByRule);
    EXPECT_EQ(plain->frames, 0);

    // Without --frames a screenshot still asks for one frame, where the plain line above leaves
    // the count at 0.
    const auto shot = CommandLine::Parse({ "--screenshot", "f.png" }, error);
    ASSERT_TRUE(shot.has_value()) << error;
    EXPECT_EQ(shot->frames, 1);

    // Values on the limits themselves are accepted: 10000000 frames is MaxFrames, and 16384x64 has
    // the largest width with the smallest height.
    const auto longest = CommandLine::Parse({ "--screenshot", "f.png", "--frames", "10000000", "--data-dir", "d",
                                                "--assets", "a", "--size", "16384x64" },
        error);
    ASSERT_TRUE(longest.has_value()) << error;
    EXPECT_EQ(longest->frames, CommandLine::MaxFrames);
    EXPECT_EQ(longest->dataDir, "d");
    EXPECT_EQ(longest->assets, "a");
    EXPECT_EQ(longest->width, 16384);
}

TEST(CommandLine, RefusesBadValuesWithOneLineThatShowsThemEscaped)
{
    const std::string frames = "--frames needs a whole number from 1 to 10000000, not ";
    // In the expected texts '\\n' is a backslash and an n, two visible characters, while the
    // arguments hold the real control character: "5\n" goes in as two characters and must be shown
    // as 5\n in three.
    const std::vector<std::pair<Arguments, std::string>> cases = {
        // Counts that do not fit the frame loop's int would wrap to nothing run at all.
        { { "--screenshot", "f.png", "--frames", "999999999999" }, frames + "'999999999999'" },
        { { "--frames", "2147483648" }, frames + "'2147483648'" },
        { { "--frames", "10000001" }, frames + "'10000001'" },
        { { "--frames", "99999999999999999999999" }, frames + "'99999999999999999999999'" },
        { { "--frames", "0" }, frames + "'0'" },
        { { "--frames", "-1" }, frames + "'-1'" },
        { { "--frames", "1e3" }, frames + "'1e3'" },
        { { "--frames", "" }, frames + "''" },
        { { "--frames", "5\n" }, frames + "'5\\n'" },
        { { "--size", "99999999999x100" }, "--size needs WIDTHxHEIGHT between 64 and 16384, not '99999999999x100'" },
        { { "--size", "1280x72\n0" }, "not '1280x72\\n0'" },
        { { "--renderer", "gl\r\n" }, "--renderer is software or opengl, not 'gl\\r\\n'" },
        { { "--data-dir", "" }, "--data-dir needs a folder name" },
        { { "--assets", "" }, "--assets needs a folder name" },
        { { "--bogus\n\x1B[2J" }, "unknown option '--bogus\\n\\x1B[2J'" },
        { { "--device", "wat\nch" }, "--device: unknown device kind 'wat\\nch'" },
        { { "--device", "phone:M:10\nx20" }, "bad screen size '10\\nx20'" },
        { { "--device", "phone:M:1x1:up\n" }, "bad orientation 'up\\n'" },
        { { "--device", "phone:a:b:c:\n" }, "too many parts in 'phone:a:b:c:\\n'" },
        { { "--screen", "options" }, "--screen is initial, tutorial, main-menu or gameplay, not 'options'" },
        { { "--screen", "gameplay", "--mode", "Five" }, "--mode is One, Two, Three, Four or Random, not 'Five'" },
        { { "--theme", "Halloween\x1B" }, "--theme is Cards, Classic, Christmas, Characters or Easter, not 'Halloween\\x1B'" },
        // A level without the screen that plays it would be quietly ignored.
        { { "--mode", "Two" }, "--mode chooses the level of --screen gameplay" },
        { { "--screen", "main-menu", "--mode", "Two" }, "--mode chooses the level of --screen gameplay" },
    };
    for (const auto& [arguments, message] : cases) {
        SCOPED_TRACE(message);
        // A fresh string for each case, so a message left by the one before cannot satisfy the
        // search.
        std::string error;
        EXPECT_FALSE(CommandLine::Parse(arguments, error).has_value());
        // Searched for, not compared whole, since several table entries give just the part of the
        // message that quotes the value.
        EXPECT_NE(error.find(message), std::string::npos) << error;
        // A raw line break or carriage return anywhere in the message would mean the value was
        // copied in unescaped, or that the complaint takes more than one line.
        EXPECT_EQ(error.find('\n'), std::string::npos) << error;
        EXPECT_EQ(error.find('\r'), std::string::npos) << error;
    }
}

TEST(CommandLine, OpensAScreenWithALevelAndATheme)
{
    std::string error;
    // Level and theme are given in lower case here and the screen in capitals below, while the
    // messages above spell them Random, Christmas and tutorial: case must not matter.
    const auto line = CommandLine::Parse({ "--screen", "gameplay", "--mode", "random", "--theme", "christmas" }, error);
    ASSERT_TRUE(line.has_value()) << error;
    EXPECT_EQ(line->screen, CommandLine::Screen::Gameplay);
    EXPECT_EQ(line->gameMode, CommandLine::GameMode::Random);
    EXPECT_EQ(line->theme, CommandLine::Theme::Christmas);

    const auto tutorial = CommandLine::Parse({ "--screen", "TUTORIAL" }, error);
    ASSERT_TRUE(tutorial.has_value()) << error;
    EXPECT_EQ(tutorial->screen, CommandLine::Screen::Tutorial);
    // No level was asked for, so the field stays empty instead of holding a default mode.
    EXPECT_FALSE(tutorial->gameMode.has_value());

    // With --version first, the unknown option after it must not turn the line into an error.
    const auto version = CommandLine::Parse({ "--version", "--bogus" }, error);
    ASSERT_TRUE(version.has_value()) << error;
    EXPECT_EQ(version->mode, CommandLine::Mode::Version);
    // rfind with position 0 can match only at the very start, so this tests the prefix and leaves
    // the rest of the version text open.
    EXPECT_EQ(CommandLine::Version().rfind("quillory ", 0), 0U);
}

} // namespace
