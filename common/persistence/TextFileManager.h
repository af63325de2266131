#pragma once

#include "common/persistence/ITextFileManager.h"

#include <filesystem>
#include <mutex>

namespace Korvanel::Common::Persistence::Impl {

// Text files in the app's folders (PersistentDataPathHelper's and the temporary cache
// folder). A write goes to a temporary file beside the target that is then renamed over
// it, so a crash leaves the old or the new text. A path outside the app's folders is
// refused and logged; so is deleting one of those folders itself. Failures of the file
// system are logged and never reach the caller. The four file operations are serialised.
class TextFileManager : public API::ITextFileManager {
public:
    void WriteStringToFile(std::string_view content, const std::string& path) override;
    [[nodiscard]] std::optional<std::string> ReadStringFromFile(const std::string& path) override;
    void DeleteFile(const std::string& path) override;
    void DeleteFolder(const std::string& folderPath) override;
    // See FileManager::MakePath: throws for none, a name leaving the folder, or no folder.
    [[nodiscard]] std::string MakeFilepath(const std::optional<std::string>& fileOrFolderName) override;

protected:
    // The last step of a write: the finished temporary file takes the target's place.
    virtual void ReplaceFile(const std::filesystem::path& from, const std::filesystem::path& to);

private:
    [[nodiscard]] static bool Refuses(std::string_view operation, const std::string& path);

    std::mutex lock;
};

} // namespace Korvanel::Common::Persistence::Impl
