#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Korvanel::Common::Persistence::API {

// Whole text files in the app's own folders. No operation throws but MakeFilepath.
class ITextFileManager {
public:
    virtual ~ITextFileManager() = default;
    // Creates the file's folder if needed and replaces the file's text with `content`
    // (UTF-8, no byte-order mark).
    virtual void WriteStringToFile(std::string_view content, const std::string& path) = 0;
    // The whole text, or none when the file does not exist or cannot be read.
    [[nodiscard]] virtual std::optional<std::string> ReadStringFromFile(const std::string& path) = 0;
    virtual void DeleteFile(const std::string& path) = 0;
    // The folder and everything below it.
    virtual void DeleteFolder(const std::string& folderPath) = 0;
    // The path of the name inside the primary data folder.
    [[nodiscard]] virtual std::string MakeFilepath(const std::optional<std::string>& fileOrFolderName) = 0;
};

} // namespace Korvanel::Common::Persistence::API
