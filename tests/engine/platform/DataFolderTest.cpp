#include "engine/platform/DataFolder.h"

#include "engine/core/CapturingLogSink.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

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
    EXPECT_TRUE(DataFolder::Create(folder));

    std::ofstream(scratch.Path() / "file") << "x";
    Engine::CapturingLogSink log;
    EXPECT_FALSE(DataFolder::Create(scratch.Path() / "file" / "quillory"));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "cannot create"));
}
