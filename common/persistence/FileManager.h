#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Korvanel::Common::Persistence {

// Paths of the app's own files and the safe way to write them.
class FileManager {
public:
    // Moves a finished temporary file over its target; throws std::filesystem::filesystem_error.
    using ReplaceFunction = std::function<void(const std::filesystem::path& from, const std::filesystem::path& to)>;

    // The path of `fileOrFolderName` inside the platform's temporary cache folder (see
    // MakePath).
    static std::string MakeTemporaryFilePath(const std::optional<std::string>& fileOrFolderName);

    // `fileOrFolderName` inside `folder`: one leading "/" is dropped, and what is left must be
    // a relative path of names joined by "/" that stays below `folder`. Throws
    // Base::ArgumentNullException("fileOrFolderName") for none, and InvalidFileNameException
    // (with the name and the reason) for an empty name, an absolute path, a ".." step, a
    // backslash or a NUL, or when there is no folder to put it in.
    static std::string MakePath(
        const std::filesystem::path& folder, const std::optional<std::string>& fileOrFolderName);
    // The reason `relativePath` may not be used below a folder, or none when it may.
    static std::optional<std::string> CheckRelativePath(std::string_view relativePath);

    // The folders the app may write to: its data folders and its temporary cache folder.
    static bool IsInsideAppFolders(const std::filesystem::path& path);

    // Writes `bytes` to a temporary file beside `file` (its folder is created), flushes it to
    // the disk and moves it over `file` with `replace`, so that a crash leaves either the old
    // or the new contents, never a part. On any failure the temporary file is removed and
    // the error (std::filesystem::filesystem_error) reaches the caller, the old file intact.
    static void WriteAtomically(
        const std::filesystem::path& file, std::string_view bytes, const ReplaceFunction& replace = ReplaceFunction {});
};

} // namespace Korvanel::Common::Persistence
