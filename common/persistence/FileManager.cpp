/*
 * Builds checked paths under the app's folders, tests whether a path lies in one of them, and
 * replaces files so that readers see the old or the new content. MakePath judges a name by its
 * text alone through CheckRelativePath, while IsInsideAppFolders resolves the path on disk.
 * WriteAtomically does neither check, so its callers must choose the target themselves.
 */
#include "common/persistence/FileManager.h"

#include "base/Exceptions.h"
#include "common/persistence/InvalidFileNameException.h"
#include "common/persistence/PersistentDataPathHelper.h"
#include "engine/platform/Application.h"

#include <cerrno>
#include <fcntl.h>
#include <system_error>
#include <unistd.h>

namespace Korvanel::Common::Persistence {

namespace {

namespace fs = std::filesystem;

// Call it straight after the failed system call, while errno still holds that call's error.
[[noreturn]] void ThrowErrno(const std::string& what, const fs::path& path)
{
    throw fs::filesystem_error(what, path, std::error_code(errno, std::generic_category()));
}

// What `path` is once symbolic links in its existing part are followed, so that a link
// inside a folder cannot make a path outside look like one inside.
fs::path Resolved(const fs::path& path)
{
    std::error_code error;
    fs::path resolved = fs::weakly_canonical(fs::absolute(path, error), error);
    return error ? path.lexically_normal() : resolved;
}

// Compares whole path elements, not characters, so "/data/app2" is not below "/data/app". The
// folder itself does not count as below.
bool IsStrictlyBelow(const fs::path& path, const fs::path& folder)
{
    if (folder.empty())
        return false;
    const fs::path child = Resolved(path);
    const fs::path parent = Resolved(folder);
    auto c = child.begin();
    for (auto p = parent.begin(); p != parent.end(); ++p, ++c) {
        // A trailing separator gives an empty last element.
        if (p->empty() && std::next(p) == parent.end())
            break;
        if (c == child.end() || *c != *p)
            return false;
    }
    // Something must remain after the common part; an empty element from a trailing separator is
    // not enough.
    for (; c != child.end(); ++c) {
        if (!c->empty())
            return true;
    }
    return false;
}

// write may take fewer bytes than asked, so the loop drops what was written and goes on with the
// rest. A call interrupted by a signal is repeated.
void WriteAll(int fd, std::string_view bytes, const fs::path& path)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            ThrowErrno("cannot write the temporary file", path);
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
}

} // namespace

std::string FileManager::MakeTemporaryFilePath(const std::optional<std::string>& fileOrFolderName)
{
    return MakePath(Engine::Application::Current().TemporaryCachePath(), fileOrFolderName);
}

// Returns the reason for refusing, or nothing when the name is acceptable.
std::optional<std::string> FileManager::CheckRelativePath(std::string_view relativePath)
{
    if (relativePath.empty())
        return "the name is empty";
    if (relativePath.front() == '/')
        return "an absolute path leaves the app's folder";
    if (relativePath.find('\0') != std::string_view::npos)
        return "a name cannot hold a NUL character";
    if (relativePath.find('\\') != std::string_view::npos)
        return "a backslash is a separator on other systems";
    std::size_t start = 0;
    while (start <= relativePath.size()) {
        const std::size_t end = std::min(relativePath.find('/', start), relativePath.size());
        // Only a whole element counts: "a/../b" is refused, "a..b" is not.
        if (relativePath.substr(start, end - start) == "..")
            return "\"..\" leaves the app's folder";
        start = end + 1;
    }
    return std::nullopt;
}

std::string FileManager::MakePath(const fs::path& folder, const std::optional<std::string>& fileOrFolderName)
{
    if (!fileOrFolderName)
        throw Base::ArgumentNullException("fileOrFolderName");
    std::string_view name = *fileOrFolderName;
    // One leading slash is forgiven, so "/save" means "save". "//save" still starts with a slash
    // afterwards and is refused; joined as an absolute path it would replace the folder.
    if (!name.empty() && name.front() == '/')
        name.remove_prefix(1);
    if (const auto reason = CheckRelativePath(name))
        throw InvalidFileNameException("Refused the file name \"" + *fileOrFolderName + "\": " + *reason);
    // Without this, joining to an empty folder would give a path relative to the working
    // directory.
    if (folder.empty())
        throw InvalidFileNameException(
            "Refused the file name \"" + *fileOrFolderName + "\": the app has no folder for it");
    return (folder / name).string();
}

bool FileManager::IsInsideAppFolders(const fs::path& path)
{
    for (const std::string& folder : PersistentDataPathHelper::persistentDataPaths()) {
        if (IsStrictlyBelow(path, folder))
            return true;
    }
    return IsStrictlyBelow(path, Engine::Application::Current().TemporaryCachePath());
}

void FileManager::WriteAtomically(const fs::path& file, std::string_view bytes, const ReplaceFunction& replace)
{
    const fs::path folder = file.parent_path();
    if (!folder.empty())
        fs::create_directories(folder);
    // Beside the target, so that the rename stays on one file system and is atomic.
    std::string temporary = (folder / ("." + file.filename().string() + ".tmp-XXXXXX")).string();
    // mkstemp writes the chosen name over the X's in place, so `temporary` names the real file
    // from here on.
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0)
        ThrowErrno("cannot create a temporary file", temporary);
    bool open = true;
    try {
        WriteAll(fd, bytes, temporary);
        // The bytes must reach the disk before the rename, or a crash could leave the target's
        // name on incomplete content.
        if (::fsync(fd) != 0)
            ThrowErrno("cannot flush the temporary file", temporary);
        // Cleared before closing, because a descriptor must not be closed again after a failed
        // close: its number may already belong to another file.
        open = false;
        if (::close(fd) != 0)
            ThrowErrno("cannot close the temporary file", temporary);
    } catch (...) {
        if (open)
            ::close(fd);
        ::unlink(temporary.c_str());
        throw;
    }
    // Until this step the target is untouched. A given `replace` takes over the rename, and if
    // either throws, the temporary file is removed and the exception passed on.
    try {
        if (replace)
            replace(temporary, file);
        else
            fs::rename(temporary, file);
    } catch (...) {
        ::unlink(temporary.c_str());
        throw;
    }
    // The rename itself reaches the disk with its folder.
    const int folderFd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
    // The new file is already in place, so a folder that cannot be opened does not fail the write.
    if (folderFd >= 0) {
        ::fsync(folderFd);
        ::close(folderFd);
    }
}

} // namespace Korvanel::Common::Persistence
