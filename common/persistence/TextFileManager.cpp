/*
 * Reads, writes and deletes whole files, each operation in the same three steps: take the lock,
 * check the path with Refuses, then do the file work inside a try block that turns exceptions into
 * log lines. Writing is delegated to FileManager::WriteAtomically, with ReplaceFile passed in as
 * its last step. MakeFilepath stands apart: it takes no lock and lets exceptions through to the
 * caller.
 */
#include "common/persistence/TextFileManager.h"

#include "common/persistence/FileManager.h"
#include "common/persistence/PersistentDataPathHelper.h"
#include "engine/core/Log.h"

#include <exception>
#include <fstream>
#include <iterator>
#include <system_error>

namespace Korvanel::Common::Persistence::Impl {

namespace {

namespace fs = std::filesystem;

void LogFailure(std::string_view operation, const std::string& path, const std::exception& e)
{
    Engine::Log::Error("TextFileManager." + std::string(operation) + "(\"" + path + "\") failed: " + e.what());
}

} // namespace

bool TextFileManager::Refuses(std::string_view operation, const std::string& path)
{
    if (FileManager::IsInsideAppFolders(path))
        return false;
    Engine::Log::Error("TextFileManager." + std::string(operation) + "(\"" + path
        + "\") refused: the path is not inside the app's folders");
    return true;
}

void TextFileManager::WriteStringToFile(std::string_view content, const std::string& path)
{
    const std::lock_guard<std::mutex> guard(lock);
    if (Refuses("WriteStringToFile", path))
        return;
    try {
        // The lambda hands the final move to the virtual ReplaceFile, which a subclass can
        // override. It runs while the lock is held and std::mutex is not recursive, so an override
        // must not call the file operations of the same object.
        FileManager::WriteAtomically(
            path, content, [this](const fs::path& from, const fs::path& to) { ReplaceFile(from, to); });
    } catch (const std::exception& e) {
        LogFailure("WriteStringToFile", path, e);
    }
}

std::optional<std::string> TextFileManager::ReadStringFromFile(const std::string& path)
{
    const std::lock_guard<std::mutex> guard(lock);
    if (Refuses("ReadStringFromFile", path))
        return std::nullopt;
    try {
        std::error_code error;
        // A missing file is an ordinary result and gives none without a log line.
        if (!fs::is_regular_file(path, error))
            return std::nullopt;
        std::ifstream file(path, std::ios::binary);
        if (!file)
            return std::nullopt;
        std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        if (file.bad())
            return std::nullopt;
        return text;
    } catch (const std::exception& e) {
        LogFailure("ReadStringFromFile", path, e);
    }
    return std::nullopt;
}

void TextFileManager::DeleteFile(const std::string& path)
{
    const std::lock_guard<std::mutex> guard(lock);
    if (Refuses("DeleteFile", path))
        return;
    try {
        // fs::remove would also delete an empty directory, so directories are left out here. A
        // missing file is no error: remove just returns false.
        if (!fs::is_directory(path))
            fs::remove(path);
    } catch (const std::exception& e) {
        LogFailure("DeleteFile", path, e);
    }
}

void TextFileManager::DeleteFolder(const std::string& folderPath)
{
    const std::lock_guard<std::mutex> guard(lock);
    if (Refuses("DeleteFolder", folderPath))
        return;
    try {
        // remove_all would delete a single file too, so the check keeps this to folders.
        if (fs::is_directory(folderPath))
            fs::remove_all(folderPath);
    } catch (const std::exception& e) {
        LogFailure("DeleteFolder", folderPath, e);
    }
}

std::string TextFileManager::MakeFilepath(const std::optional<std::string>& fileOrFolderName)
{
    return FileManager::MakePath(PersistentDataPathHelper::persistentDataPath().value_or(""), fileOrFolderName);
}

void TextFileManager::ReplaceFile(const fs::path& from, const fs::path& to)
{
    fs::rename(from, to);
}

} // namespace Korvanel::Common::Persistence::Impl
