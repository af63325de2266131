#include "engine/platform/Resources.h"

#include "engine/core/InstalledService.h"
#include "engine/core/Log.h"
#include "engine/platform/AudioFileDecoder.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <system_error>

namespace Engine {

namespace fs = std::filesystem;

namespace {

// The built-in one, once Current() has made it.
Resources* madeBuiltIn = nullptr;

// Whether `path` stays inside the assets folder: relative, and no ".." or empty step.
bool IsSafe(std::string_view path)
{
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos
        || path.find('\0') != std::string_view::npos)
        return false;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = path.find('/', start);
        const std::string_view step = path.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        if (step.empty() || step == "." || step == "..")
            return false;
        if (end == std::string_view::npos)
            return true;
        start = end + 1;
    }
}

std::string LastStep(std::string_view path)
{
    const std::size_t slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

template <std::size_t N>
std::optional<fs::path> Find(const fs::path& root, std::string_view path, std::string_view kind,
    const std::array<const char*, N>& extensions)
{
    if (!IsSafe(path)) {
        Log::Warning("Resource path '" + std::string(path) + "' is not a path under the assets folder");
        return std::nullopt;
    }
    for (const char* extension : extensions) {
        fs::path file = root / (std::string(path) + extension);
        std::error_code ec;
        if (fs::is_regular_file(file, ec))
            return file;
    }
    Log::Warning("Resource not found: " + std::string(kind) + " '" + std::string(path) + "' in " + root.string());
    return std::nullopt;
}

// The largest picture side accepted. A PNG header may declare any size and the decoder
// allocates the whole picture before reading its pixels, so the size is checked first.
constexpr std::uint32_t MaxPictureSide = 8192;

std::uint32_t BigEndian32(const std::uint8_t* bytes)
{
    return (static_cast<std::uint32_t>(bytes[0]) << 24) | (static_cast<std::uint32_t>(bytes[1]) << 16)
        | (static_cast<std::uint32_t>(bytes[2]) << 8) | static_cast<std::uint32_t>(bytes[3]);
}

// Reads the PNG signature and the header chunk from `in` and leaves it at the start again;
// false, with a warning, for anything that is not a PNG of an accepted size.
bool CheckPngHeader(SDL_RWops* in, const fs::path& file)
{
    static constexpr std::array<std::uint8_t, 16> start { 0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n',
        0, 0, 0, 13, 'I', 'H', 'D', 'R' };
    std::array<std::uint8_t, 24> header {};
    const bool read = SDL_RWread(in, header.data(), 1, header.size()) == header.size();
    if (!read || !std::equal(start.begin(), start.end(), header.begin())) {
        Log::Warning("Cannot decode picture " + file.string() + ": not a PNG file");
        return false;
    }
    const std::uint32_t width = BigEndian32(header.data() + 16);
    const std::uint32_t height = BigEndian32(header.data() + 20);
    if (width > MaxPictureSide || height > MaxPictureSide) {
        Log::Warning("Picture " + file.string() + " is " + std::to_string(width) + "x" + std::to_string(height)
            + ", more than " + std::to_string(MaxPictureSide) + " on a side; not loaded");
        return false;
    }
    if (SDL_RWseek(in, 0, RW_SEEK_SET) != 0) {
        Log::Warning("Cannot read picture " + file.string() + ": " + SDL_GetError());
        return false;
    }
    return true;
}

std::shared_ptr<const Picture> DecodePicture(const fs::path& file, std::string name)
{
    // One open file for the check and the decoding, so the checked file is the decoded one.
    SDL_RWops* in = SDL_RWFromFile(file.c_str(), "rb");
    if (in == nullptr) {
        Log::Warning("Cannot read picture " + file.string() + ": " + SDL_GetError());
        return nullptr;
    }
    if (!CheckPngHeader(in, file)) {
        SDL_RWclose(in);
        return nullptr;
    }
    SDL_Surface* loaded = IMG_LoadPNG_RW(in);
    SDL_RWclose(in);
    if (loaded == nullptr) {
        Log::Warning("Cannot decode picture " + file.string() + ": " + SDL_GetError());
        return nullptr;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (rgba == nullptr) {
        Log::Warning("Cannot convert picture " + file.string() + ": " + SDL_GetError());
        return nullptr;
    }
    const auto rowBytes = static_cast<std::size_t>(rgba->w) * 4U;
    std::vector<std::uint8_t> pixels(rowBytes * static_cast<std::size_t>(rgba->h));
    if (SDL_LockSurface(rgba) == 0) {
        const auto* source = static_cast<const std::uint8_t*>(rgba->pixels);
        for (int y = 0; y < rgba->h; ++y)
            std::copy_n(source + static_cast<std::ptrdiff_t>(y) * rgba->pitch, rowBytes,
                pixels.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(y) * rowBytes));
        SDL_UnlockSurface(rgba);
    }
    const int width = rgba->w;
    const int height = rgba->h;
    SDL_FreeSurface(rgba);
    return std::make_shared<const Picture>(std::move(name), width, height, std::move(pixels));
}

std::shared_ptr<const Picture> LoadPictureFor(Resources& resources, std::string_view path)
{
    return resources.LoadPicture(path);
}

std::shared_ptr<const AudioClip> LoadAudioClipFor(Resources& resources, std::string_view path)
{
    return resources.LoadAudioClip(path);
}

std::shared_ptr<const TextAsset> LoadTextFor(Resources& resources, std::string_view path)
{
    return resources.LoadText(path);
}

} // namespace

Resources::Resources(fs::path root)
    : root(std::move(root))
{
    std::error_code ec;
    if (!fs::is_directory(this->root, ec))
        Log::Warning("The assets folder " + this->root.string() + " does not exist");
}

Resources::~Resources()
{
    // Whoever still waits on a request sees it end with nothing rather than wait forever.
    for (const auto& request : pending)
        request->Abandon();
    InstalledService<Resources>::Forget(this);
    if (madeBuiltIn == this)
        madeBuiltIn = nullptr;
}

fs::path Resources::ResolveRoot(const fs::path& explicitRoot)
{
    std::error_code ec;
    fs::path executable = fs::read_symlink("/proc/self/exe", ec);
    if (ec)
        executable = fs::current_path(ec) / "quillory";
    return ResolveRoot(explicitRoot, std::getenv("QUILLORY_ASSETS"), executable);
}

fs::path Resources::ResolveRoot(const fs::path& explicitRoot, const char* environmentValue, const fs::path& executable)
{
    fs::path chosen;
    if (!explicitRoot.empty())
        chosen = explicitRoot;
    else if (environmentValue != nullptr && *environmentValue != '\0')
        chosen = environmentValue;
    else
        chosen = executable.parent_path() / "assets";
    // Made absolute now, so that a later change of the working folder changes nothing.
    std::error_code ec;
    fs::path absolute = fs::absolute(chosen, ec);
    return ec ? chosen : absolute.lexically_normal();
}

std::shared_ptr<const Picture> Resources::LoadPicture(std::string_view path)
{
    const auto file = Find(root, path, "picture", std::array { ".png" });
    return file ? DecodePicture(*file, LastStep(path)) : nullptr;
}

std::vector<std::shared_ptr<const Picture>> Resources::LoadAllPictures(std::string_view path)
{
    std::vector<std::shared_ptr<const Picture>> pictures;
    if (!IsSafe(path)) {
        Log::Warning("Resource path '" + std::string(path) + "' is not a path under the assets folder");
        return pictures;
    }
    const fs::path folder = root / std::string(path);
    std::error_code ec;
    std::vector<fs::path> files;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code typeError;
        if (it->path().extension() == ".png" && it->is_regular_file(typeError))
            files.push_back(it->path());
    }
    if (ec) {
        Log::Warning("Resource folder not found: '" + std::string(path) + "' in " + root.string());
        return pictures;
    }
    std::sort(files.begin(), files.end(),
        [](const fs::path& a, const fs::path& b) { return a.filename().string() < b.filename().string(); });
    for (const fs::path& file : files)
        if (auto picture = DecodePicture(file, file.stem().string()))
            pictures.push_back(std::move(picture));
    return pictures;
}

std::shared_ptr<const AudioClip> Resources::LoadAudioClip(std::string_view path)
{
    const auto file = Find(root, path, "audio clip", std::array { ".wav", ".ogg" });
    if (!file)
        return nullptr;
    std::string error;
    auto clip = file->extension() == ".wav" ? AudioFileDecoder::DecodeWav(*file, LastStep(path), error)
                                            : AudioFileDecoder::DecodeOgg(*file, LastStep(path), error);
    if (clip == nullptr)
        Log::Warning("Cannot decode audio clip " + file->string() + ": " + error);
    return clip;
}

std::shared_ptr<const TextAsset> Resources::LoadText(std::string_view path)
{
    const auto file = Find(root, path, "text", std::array { ".json", ".txt" });
    if (!file)
        return nullptr;
    std::ifstream in(*file, std::ios::binary);
    std::ostringstream contents;
    contents << in.rdbuf();
    if (!in && !in.eof()) {
        Log::Warning("Cannot read text " + file->string());
        return nullptr;
    }
    std::string text = std::move(contents).str();
    if (text.starts_with("\xEF\xBB\xBF"))
        text.erase(0, 3);
    return std::make_shared<const TextAsset>(LastStep(path), std::move(text));
}

template <typename T>
std::shared_ptr<ResourceRequest<T>> Resources::Queue(std::string_view path,
    std::shared_ptr<const T> (*load)(Resources&, std::string_view))
{
    auto request = std::make_shared<ResourceRequest<T>>(std::string(path), load);
    pending.push_back(request);
    return request;
}

std::shared_ptr<ResourceRequest<Picture>> Resources::LoadPictureAsync(std::string_view path)
{
    return Queue<Picture>(path, &LoadPictureFor);
}

std::shared_ptr<ResourceRequest<AudioClip>> Resources::LoadAudioClipAsync(std::string_view path)
{
    return Queue<AudioClip>(path, &LoadAudioClipFor);
}

std::shared_ptr<ResourceRequest<TextAsset>> Resources::LoadTextAsync(std::string_view path)
{
    return Queue<TextAsset>(path, &LoadTextFor);
}

void Resources::AdvanceFrame()
{
    if (pending.empty())
        return;
    // Swapping keeps both vectors' storage, and leaves requests made while completing
    // (none today) for the next frame.
    completing.swap(pending);
    for (const auto& request : completing)
        request->Complete(*this);
    completing.clear();
}

Resources& Resources::Current()
{
    if (auto* service = InstalledService<Resources>::Get())
        return *service;
    static Resources builtIn(ResolveRoot({}));
    madeBuiltIn = &builtIn;
    return builtIn;
}

Resources* Resources::CurrentIfMade()
{
    if (auto* service = InstalledService<Resources>::Get())
        return service;
    return madeBuiltIn;
}

Resources* Resources::SetCurrent(Resources* resources)
{
    return InstalledService<Resources>::Install(resources);
}

} // namespace Engine
