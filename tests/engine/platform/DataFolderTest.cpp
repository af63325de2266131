/*
 * Checks where the data folder is placed and what happens when it cannot be made. The path is
 * worked out from an explicit setting and an Environment value passed in, so no test has to change
 * the process's own variables. Create runs against real scratch folders, where a plain file in the
 * path forces the failure, and a capturing log sink shows how often that failure is reported.
 */
#include "engine/platform/DataFolder.h"

#include "engine/core/CapturingLogSink.h"
#include "engine/platform/JsonLinesAnalyticsSink.h"
#include "engine/platform/SqlitePlayerPrefs.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

using Engine::DataFolder;
namespace fs = std::filesystem;

TEST(DataFolder, ResolvesInOrderOfPrecedence)
{
    struct Case {
        const char* explicitSetting;
        DataFolder::Environment environment;
        fs::path expected;
    };
    // The early rows each take away the previous winner: the explicit setting, the first
    // environment entry, XDG_DATA_HOME, and last the home folder. The first two are used as given,
    // while the others get a quillory folder below them. The last row shows that dots are
    // resolved: /env/../env2/./x becomes /env2/x.
    const Case cases[] = {
        { "/opt/state", { "/env/dir", "/xdg", "/home/ann" }, "/opt/state" },
        { "", { "/env/dir", "/xdg", "/home/ann" }, "/env/dir" },
        { "", { "", "/xdg/", "/home/ann" }, "/xdg/quillory" },
        { "", { "", "", "/home/ann" }, "/home/ann/.local/share/quillory" },
        // A relative XDG_DATA_HOME is not valid and falls back to the home folder.
        { "", { "", "relative/xdg", "/home/ann" }, "/home/ann/.local/share/quillory" },
        { "", { "/env/../env2/./x", "", "" }, "/env2/x" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected.string());
        EXPECT_EQ(DataFolder(c.explicitSetting, c.environment).Path(), c.expected);
    }
    // Relative settings are taken from the current folder.
    EXPECT_EQ(DataFolder("state", {}).Path(), fs::current_path() / "state");
    EXPECT_EQ(DataFolder("/d", {}).File("prefs.sqlite3"), fs::path("/d/prefs.sqlite3"));
}

TEST(DataFolder, CreatesTheFolderOrSaysWhyNot)
{
    const Engine::Testing::ScratchFolder scratch;
    const fs::path folder = scratch.Path() / "a" / "b" / "quillory";
    EXPECT_TRUE(DataFolder::Create(folder));
    EXPECT_TRUE(fs::is_directory(folder));
    // A folder that already exists counts as success, so callers need not check before they call
    // Create.
    EXPECT_TRUE(DataFolder::Create(folder));

    // Nothing can be created beneath a plain file, so this fails even for a user whom folder
    // permissions would not stop.
    std::ofstream(scratch.Path() / "file") << "x";
    Engine::CapturingLogSink log;
    EXPECT_FALSE(DataFolder::Create(scratch.Path() / "file" / "quillory"));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "cannot create"));
}

TEST(DataFolder, SaysOnceThatItCannotBeCreatedWhoeverAsks)
{
    const Engine::Testing::ScratchFolder scratch;
    const fs::path blocker = scratch.Path() / "file";
    std::ofstream(blocker) << "x";
    const fs::path folder = blocker / "quillory";
    Engine::CapturingLogSink log;
    const auto reports = [&] {
        return std::count_if(log.Lines().begin(), log.Lines().end(),
            [](const auto& line) { return line.message.find("cannot create") != std::string::npos; });
    };

    // The app makes the folder first; the preferences and every analytics event try again.
    EXPECT_FALSE(DataFolder::Create(folder));
    {
        Engine::SqlitePlayerPrefs prefs(folder / Engine::SqlitePlayerPrefs::FileName);
        Engine::JsonLinesAnalyticsSink analytics(folder / Engine::JsonLinesAnalyticsSink::FileName);
        for (int n = 0; n < 3; ++n)
            analytics.LogCustomEvent("gameCompleted", {});
        EXPECT_FALSE(prefs.IsPersistent());
    }
    // The first Create, the preferences and the three events all meet the same blocker, yet the
    // log holds one line for the folder and not one per attempt.
    EXPECT_EQ(reports(), 1);

    // Made in between, a new failure is reported again.
    fs::remove(blocker);
    // This success ends the remembered failure. Without it the last Create would count as a repeat
    // and the total would stay at 1.
    EXPECT_TRUE(DataFolder::Create(folder));
    // The blocker's path is now a folder with quillory inside, so a plain remove would fail on it.
    fs::remove_all(blocker);
    std::ofstream(blocker) << "x";
    EXPECT_FALSE(DataFolder::Create(folder));
    EXPECT_EQ(reports(), 2);
}
