/*
 * Checks how texts and raw bytes are kept inside the app's own folders. TextFileManager turns a
 * relative name into a path in the data folder and then reads, writes or deletes by that path;
 * FileManager does the same naming for the cache folder. PersistentDataPathHelper finds usable
 * data folders and saves bytes into one of them. Its folders are static state: CommonStaticReset
 * drops them once another application is current, or sets them directly for a test.
 */
#include "common/persistence/TextFileManager.h"
#include "base/Exceptions.h"
#include "common/CommonStaticReset.h"
#include "common/persistence/FileManager.h"
#include "common/persistence/InvalidFileNameException.h"
#include "common/persistence/PersistentDataPathHelper.h"
#include "engine/core/CapturingLogSink.h"
#include "engine/platform/Application.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <system_error>

namespace fs = std::filesystem;
using Korvanel::Common::Persistence::FileManager;
using Korvanel::Common::Persistence::InvalidFileNameException;
using Korvanel::Common::Persistence::PersistentDataPathHelper;
using Korvanel::Common::Persistence::Impl::TextFileManager;
using Quillory::Testing::CommonStaticReset;

namespace {

// An app whose data and cache folders are in a scratch folder.
class TextFileManagerTest : public ::testing::Test {
protected:
    // The initializers run in the order the members are declared: the folder first, then the
    // application that uses its path, then the switch that makes it current.
    TextFileManagerTest()
        : application(Engine::Application::Settings { scratch.Path() / "data", scratch.Path() / "cache", nullptr })
        , previous(Engine::Application::SetCurrent(&application))
    {
        // Comes after the switch, so that folders found for an earlier application are not used
        // for this one.
        CommonStaticReset::All();
    }
    ~TextFileManagerTest() override
    {
        // Drops the paths into the scratch folder, which is about to go, so that no later test
        // finds them. The application is replaced while it still exists, since members are
        // destroyed after this body.
        CommonStaticReset::All();
        Engine::Application::SetCurrent(previous);
    }

    // The names in the folder, temporary files included.
    static std::vector<std::string> Names(const fs::path& folder)
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder))
            names.push_back(entry.path().filename().string());
        // A directory iterator gives no particular order, and the tests compare whole lists.
        std::sort(names.begin(), names.end());
        return names;
    }

    Engine::Testing::ScratchFolder scratch;
    Engine::Application application;
    Engine::Application* previous;
};

// A file system whose rename fails, as a crash between writing and renaming would leave it.
class FailingRenameManager final : public TextFileManager {
protected:
    // WriteStringToFile calls this as its last step, to move the finished temporary file over the
    // target. Throwing here leaves the text written but not yet in place.
    void ReplaceFile(const fs::path& from, const fs::path& to) override
    {
        throw fs::filesystem_error("rename refused", from, to, std::make_error_code(std::errc::io_error));
    }
};

} // namespace

TEST_F(TextFileManagerTest, TextRoundTripsInTheDataFolder)
{
    TextFileManager files;
    const std::string path = files.MakeFilepath("saves/slot.json");
    EXPECT_EQ(path, (scratch.Path() / "data" / "saves" / "slot.json").string());
    // One leading slash is dropped, so the name is still taken as relative to the data folder.
    EXPECT_EQ(files.MakeFilepath("/saves/slot.json"), path);

    // A file that does not exist reads as no value, which keeps it apart from an empty file.
    EXPECT_EQ(files.ReadStringFromFile(path), std::nullopt);
    // The test never makes the "saves" folder itself; the manager has to see to it.
    files.WriteStringToFile("first \xC3\xA9", path);
    EXPECT_EQ(files.ReadStringFromFile(path), "first \xC3\xA9");
    files.WriteStringToFile("second", path);
    EXPECT_EQ(files.ReadStringFromFile(path), "second");
    // No temporary file is left beside it, and no byte-order mark is written.
    EXPECT_EQ(Names(scratch.Path() / "data" / "saves"), std::vector<std::string> { "slot.json" });
    // "second" has six bytes; a UTF-8 byte-order mark would make it nine.
    EXPECT_EQ(fs::file_size(path), 6U);

    files.DeleteFile(path);
    EXPECT_FALSE(fs::exists(path));
    // Deleting a file that is already gone does nothing.
    files.DeleteFile(path);
    files.WriteStringToFile("x", files.MakeFilepath("saves/deep/more.txt"));
    // The folder goes with all that is in it, here "deep/more.txt", but its parent stays.
    files.DeleteFolder(files.MakeFilepath("saves"));
    EXPECT_FALSE(fs::exists(scratch.Path() / "data" / "saves"));
    EXPECT_TRUE(fs::is_directory(scratch.Path() / "data"));

    EXPECT_EQ(
        FileManager::MakeTemporaryFilePath("/download.part"), (scratch.Path() / "cache" / "download.part").string());
}

TEST_F(TextFileManagerTest, AFailedRenameLeavesTheOldText)
{
    TextFileManager files;
    const std::string path = files.MakeFilepath("settings.json");
    files.WriteStringToFile("old", path);

    Engine::CapturingLogSink log;
    FailingRenameManager failing;
    // The failure is logged and not thrown, so a caller learns of it only through the log or by
    // reading the file again.
    failing.WriteStringToFile("new text that never lands", path);

    EXPECT_EQ(files.ReadStringFromFile(path), "old");
    // The temporary file has been removed after the failed rename, and the target was never opened
    // for writing.
    EXPECT_EQ(Names(scratch.Path() / "data"), std::vector<std::string> { "settings.json" });
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "rename refused"));
}

TEST_F(TextFileManagerTest, NamesThatLeaveTheFolderAreRefused)
{
    TextFileManager files;
    try {
        (void)files.MakeFilepath(std::nullopt);
        FAIL() << "a missing name was accepted";
    } catch (const Base::ArgumentNullException& e) {
        EXPECT_EQ(e.ParamName(), "fileOrFolderName");
    }
    // "" and "/" leave no name at all. "saves/../../outside.txt" goes down one folder and up two,
    // and "//etc/passwd" is still absolute after one slash is dropped. Backslashes and null
    // characters are refused too; the length 3 is needed because the literal would otherwise end
    // at its null.
    for (const std::string& name : std::vector<std::string> { "", "/", "..", "../outside.txt",
             "saves/../../outside.txt", "//etc/passwd", "a\\b", std::string("a\0b", 3) }) {
        EXPECT_THROW((void)files.MakeFilepath(name), InvalidFileNameException) << name;
        EXPECT_THROW((void)FileManager::MakeTemporaryFilePath(name), InvalidFileNameException) << name;
    }
    // Dots inside a name are just a name.
    EXPECT_NO_THROW((void)files.MakeFilepath("..hidden/a..b"));

    // Paths handed to the operations must lie inside the app's folders.
    Engine::CapturingLogSink log;
    fs::create_directories(scratch.Path() / "data");
    // Lies beside the data and cache folders, so it belongs to neither.
    const fs::path outside = scratch.Write("outside.txt", "keep");
    files.WriteStringToFile("overwritten", outside.string());
    EXPECT_EQ(files.ReadStringFromFile(outside.string()), std::nullopt);
    files.DeleteFile(outside.string());
    // The data folder itself may not be deleted, only what is inside it.
    files.DeleteFolder((scratch.Path() / "data").string());
    // This path begins with the data folder but resolves to a file beside it, so comparing the
    // beginning of the text would not be enough.
    files.WriteStringToFile("x", (scratch.Path() / "data" / ".." / "escaped.txt").string());
    // The link leads from inside the data folder back to the scratch folder, so
    // data/link/outside.txt is the very file that must be kept. The check has to follow links to
    // notice that.
    fs::create_directory_symlink(scratch.Path(), scratch.Path() / "data" / "link");
    files.WriteStringToFile("through a link", (scratch.Path() / "data" / "link" / "outside.txt").string());

    std::ifstream kept(outside);
    std::string text;
    std::getline(kept, text);
    EXPECT_EQ(text, "keep");
    EXPECT_FALSE(fs::exists(scratch.Path() / "escaped.txt"));
    EXPECT_TRUE(fs::is_directory(scratch.Path() / "data"));
    // One error for each refused operation: three writes, one read, one file deletion and one
    // folder deletion. None of them throws.
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 6U);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "not inside the app's folders"));
}

TEST_F(TextFileManagerTest, WithoutAnyDataFolderNothingIsSaved)
{
    Engine::Application bare(Engine::Application::Settings {});
    Engine::Application::SetCurrent(&bare);
    // Without this, the helper could go on using folders of the fixture's application.
    CommonStaticReset::All();
    Engine::CapturingLogSink log;

    EXPECT_EQ(PersistentDataPathHelper::persistentDataPath(), std::nullopt);
    EXPECT_FALSE(PersistentDataPathHelper::SaveData("state.bin", { 1, 2, 3 }));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "couldn't save data to any persistent data path"));
    EXPECT_THROW((void)TextFileManager().MakeFilepath("state.txt"), InvalidFileNameException);
    // The local application ends with this test, while the fixture's destructor still resets the
    // shared state afterwards, so the current pointer must not be left on it.
    Engine::Application::SetCurrent(&application);
}

TEST_F(TextFileManagerTest, DataIsSavedOverItsCopyElseInTheFirstFolderThatTakesIt)
{
    const fs::path a = scratch.Path() / "a";
    const fs::path b = scratch.Path() / "b";
    fs::create_directories(b / "nested");
    scratch.Write("b/nested/state.bin", "old");
    // The order counts: a comes first but does not exist yet, while b already holds a copy.
    CommonStaticReset::UseDataFolders({ a.string(), b.string() });

    // The copy in the later folder is the one written.
    EXPECT_EQ(PersistentDataPathHelper::GetPersistentFile("nested/state.bin"), (b / "nested" / "state.bin").string());
    EXPECT_TRUE(PersistentDataPathHelper::SaveData("nested/state.bin", { 'n', 'e', 'w' }));
    EXPECT_FALSE(fs::exists(a));
    // Three bytes and not six: the old content was replaced, not added to.
    EXPECT_EQ(fs::file_size(b / "nested" / "state.bin"), 3U);

    // A new file goes to the first folder, made when missing ...
    Engine::CapturingLogSink log;
    // No folder has this file yet, so the first one in the list takes it.
    EXPECT_TRUE(PersistentDataPathHelper::SaveData("fresh.bin", { 7 }));
    EXPECT_TRUE(fs::is_regular_file(a / "fresh.bin"));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Information, "creating directory: " + a.string()));

    // ... and past a folder that cannot take it, or from the index asked for.
    scratch.Write("blocked", "a file where a folder should be");
    // A regular file stands where the first folder should be, so nothing can be created under it.
    CommonStaticReset::UseDataFolders({ (scratch.Path() / "blocked").string(), b.string() });
    log.Clear();
    EXPECT_TRUE(PersistentDataPathHelper::SaveData("other.bin", { 1 }));
    EXPECT_TRUE(fs::is_regular_file(b / "other.bin"));
    EXPECT_TRUE(log.Contains(
        Engine::LogLevel::Warning, "couldn't save data to: " + (scratch.Path() / "blocked" / "other.bin").string()));
    // Index 1 starts the search at b, counting from 0, so the blocked folder is not tried.
    EXPECT_TRUE(PersistentDataPathHelper::SaveData("indexed.bin", { 1 }, 1));
    EXPECT_TRUE(fs::is_regular_file(b / "indexed.bin"));
    // A name that climbs out of the folder gives false here, where MakeFilepath throws.
    EXPECT_FALSE(PersistentDataPathHelper::SaveData("../escape.bin", { 1 }));
}

TEST_F(TextFileManagerTest, AFolderIsUsableWhenItsParentExistsAndItTakesFiles)
{
    Engine::CapturingLogSink log;
    const std::string root = scratch.Path().string();
    const fs::path files = scratch.Path() / "files";
    // The root exists, so the missing last folder is created and returned.
    EXPECT_EQ(PersistentDataPathHelper::GetPersistentDataPath(root, { "files" }), files.string());
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Information, "creating directory: " + files.string()));
    EXPECT_TRUE(PersistentDataPathHelper::IsDirectoryWritable(files.string()));
    // Testing whether the folder can be written leaves no trial file behind.
    EXPECT_EQ(Names(files), std::vector<std::string> {});

    // Only the last folder is ever made; "missing" is not there, so nothing can be made below it.
    EXPECT_EQ(PersistentDataPathHelper::GetPersistentDataPath(root, { "missing", "files" }), std::nullopt);
    // The parent of the scratch folder does exist, so it is the ".." itself that is turned down.
    EXPECT_EQ(PersistentDataPathHelper::GetPersistentDataPath(root, { "..", "files" }), std::nullopt);
    EXPECT_EQ(PersistentDataPathHelper::GetPersistentDataPath(root, { "a/b" }), std::nullopt);
    scratch.Write("plain", "not a folder");
    // The path exists but is a file and cannot hold others, which gives no folder and a warning.
    EXPECT_EQ(PersistentDataPathHelper::GetPersistentDataPath(root, { "plain" }), std::nullopt);
    EXPECT_TRUE(log.Contains(
        Engine::LogLevel::Warning, "persistent data path not writable: " + (scratch.Path() / "plain").string()));
}

TEST_F(TextFileManagerTest, TheDeviceFoldersComeFirstWhenTheyExist)
{
    using Host = PersistentDataPathHelper::Host;
    // Plays the root of a device's file system: the folders that count are looked for beneath it,
    // and each step below adds some.
    const fs::path device = scratch.Path() / "device";
    const std::string own = (scratch.Path() / "own").string();

    // A device without any of its folders falls back to the platform's own.
    fs::create_directories(device);
    auto folders = PersistentDataPathHelper::FindFolders(Host { true, "com.example.app", own, device.string() });
    EXPECT_EQ(folders.internal, std::nullopt);
    EXPECT_EQ(folders.external, std::nullopt);
    EXPECT_EQ(folders.paths, std::vector<std::string> { own });

    // The app folder under "data/data" when the shared storage has none, and the one
    // external card folder whose parent is there.
    fs::create_directories(device / "data" / "data" / "com.example.app");
    fs::create_directories(device / "mnt");
    folders = PersistentDataPathHelper::FindFolders(Host { true, "com.example.app", own, device.string() });
    // The app folder exists and "files" inside it is the part that gets made. For the card, "mnt"
    // exists and "sdcard" is made in it.
    const std::string internal = (device / "data" / "data" / "com.example.app" / "files").string();
    const std::string external = (device / "mnt" / "sdcard").string();
    EXPECT_EQ(folders.internal, internal);
    EXPECT_EQ(folders.external, external);
    // The device's folders come first and the platform's own stays last, as the one to fall back
    // on.
    EXPECT_EQ(folders.paths, (std::vector<std::string> { internal, external, own }));

    // Once there is shared storage, it is preferred for both.
    fs::create_directories(device / "storage" / "emulated" / "0" / "Android" / "data" / "com.example.app");
    // The new folders also bring "storage" into being, the parent of "sdcard0", so the external
    // folder changes too, even though "mnt" is still there.
    folders = PersistentDataPathHelper::FindFolders(Host { true, "com.example.app", own, device.string() });
    EXPECT_EQ(folders.internal,
        (device / "storage" / "emulated" / "0" / "Android" / "data" / "com.example.app" / "files").string());
    EXPECT_EQ(folders.external, (device / "storage" / "sdcard0").string());

    // A development host uses the platform's folder.
    folders = PersistentDataPathHelper::FindFolders(Host { false, "", own });
    EXPECT_EQ(folders.internal, own);
    EXPECT_EQ(folders.paths, std::vector<std::string> { own });
}
