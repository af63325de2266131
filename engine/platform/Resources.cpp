/*
 * Turns resource paths into files under the assets folder and loads them, either at once or over
 * several frames. Audio clips and texts are loaded whole, even when asked for asynchronously:
 * their request calls the same load function on its turn. Pictures go through the cache first,
 * then a prefetch, then a decoder that can stop between slices, and the outcome is handed to the
 * cache. AdvanceFrame drives the queued requests and shares one pixel budget among them. Prefetch
 * threads work on their own decoder and copied values, while the cache and the queue are touched
 * by the calling thread.
 */
#include "engine/platform/Resources.h"

#include "engine/core/InstalledService.h"
#include "engine/core/Log.h"
#include "engine/platform/AudioFileDecoder.h"

#include <algorithm>
#include <array>
#include <chrono>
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
    // A zero byte would end the name early once it reaches the system as a C string, so the file
    // opened would differ from the path checked here.
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos
        || path.find('\0') != std::string_view::npos)
        return false;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = path.find('/', start);
        // For "a/b" the steps are "a" (start 0, end 1) and "b" (start 2, no slash left). A
        // trailing slash, as in "a/", leaves an empty last step and is refused.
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

// The order of `extensions` is the order of preference: the first regular file wins. Each failure
// is logged here, so callers just return none.
template <std::size_t N>
std::optional<fs::path> Find(const fs::path& root, std::string_view path, std::string_view kind,
    const std::array<const char*, N>& extensions)
{
    if (!IsSafe(path)) {
        Log::Warning("Resource path '" + std::string(path) + "' is not a path under the assets folder");
        return std::nullopt;
    }
    for (const char* extension : extensions) {
        // The extension is appended, not replaced, so a dot in the name survives: "v1.2" becomes
        // "v1.2.png".
        fs::path file = root / (std::string(path) + extension);
        std::error_code ec;
        if (fs::is_regular_file(file, ec))
            return file;
    }
    Log::Warning("Resource not found: " + std::string(kind) + " '" + std::string(path) + "' in " + root.string());
    return std::nullopt;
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

// Does its whole load in one Advance and leaves the pixel budget alone, so it finishes on its
// first turn even when pictures have used up the frame's share. A failed load still ends the
// request, with no asset.
template <typename T>
class Resources::WholeRequest final : public ResourceRequest<T> {
public:
    using Loader = std::shared_ptr<const T> (*)(Resources&, std::string_view);

    WholeRequest(std::string path, Loader loader)
        : ResourceRequest<T>(std::move(path))
        , loader(loader)
    {
    }

private:
    bool Advance(Resources& resources, std::int64_t&) override
    {
        this->SetAsset(loader(resources, this->Path()));
        return true;
    }

    Loader loader;
};

// Loads one picture over as many frames as it needs. A null decoder means the decode has not
// begun; a set one is resumed on the next turn.
class Resources::PictureRequest final : public ResourceRequest<Picture> {
public:
    explicit PictureRequest(std::string path)
        : ResourceRequest<Picture>(std::move(path))
    {
    }

private:
    bool Advance(Resources& resources, std::int64_t& pixelBudget) override
    {
        if (decoder == nullptr) {
            // Asked before the budget is looked at, since a picture already loaded costs no
            // pixels. This also catches one that another load finished since the last frame.
            if (auto cached = resources.PictureAtHand(Path())) {
                SetAsset(std::move(cached));
                return true;
            }
            // A missing file ends the request at once with no asset, so its warning is not
            // repeated every frame.
            const auto file = Find(resources.root, Path(), "picture", std::array { ".png" });
            if (!file)
                return true;
            if (pixelBudget <= 0)
                return false;
            decoder = resources.StartDecoding(Path(), *file);
        }
        // Step reads at least one row whatever it is given, so a spent budget has to stop the
        // request here.
        if (pixelBudget <= 0)
            return false;
        // Whole rows are read, so the budget can end below zero: at 1920 pixels a row, 120,000
        // takes 63 rows (120,960 pixels) and leaves -960. Hence the tests for <= 0 rather than ==
        // 0.
        pixelBudget -= decoder->Step(pixelBudget);
        if (!decoder->IsDone())
            return false;
        SetAsset(resources.pictures.Keep(Path(), *decoder));
        decoder.reset();
        return true;
    }

    std::shared_ptr<PictureDecoder> decoder;
};

// Works through a folder's pictures one after another, several in one frame when the budget
// allows. The position and the open decoder carry over between frames.
class Resources::PictureSetRequest final : public ResourceRequest<PictureSet> {
public:
    explicit PictureSetRequest(std::string path)
        : ResourceRequest<PictureSet>(std::move(path))
    {
    }

private:
    bool Advance(Resources& resources, std::int64_t& pixelBudget) override
    {
        // The folder is read once, on the first turn, so `next` keeps pointing into the same list
        // whatever happens to the folder later.
        if (!listed) {
            entries = resources.ListPictures(Path());
            set.reserve(entries.size());
            listed = true;
        }
        for (; next < entries.size(); ++next) {
            const FolderEntry& entry = entries[next];
            if (decoder == nullptr) {
                if (auto cached = resources.PictureAtHand(entry.path)) {
                    set.push_back(std::move(cached));
                    continue;
                }
                if (pixelBudget <= 0)
                    return false;
                decoder = resources.StartDecoding(entry.path, entry.file);
            }
            if (pixelBudget <= 0)
                return false;
            pixelBudget -= decoder->Step(pixelBudget);
            if (!decoder->IsDone())
                return false;
            // A picture that cannot be decoded is left out, so the set can be shorter than the
            // folder and later pictures move up.
            if (auto picture = resources.pictures.Keep(entry.path, *decoder))
                set.push_back(std::move(picture));
            decoder.reset();
        }
        // An empty or missing folder gives an empty set, not a null asset.
        SetAsset(std::make_shared<const PictureSet>(std::move(set)));
        return true;
    }

    bool listed = false;
    std::vector<FolderEntry> entries;
    // The entry being worked on; it moves on only when that picture is finished or was at hand.
    std::size_t next = 0;
    std::shared_ptr<PictureDecoder> decoder;
    PictureSet set;
};

Resources::Resources(fs::path root)
    : root(std::move(root))
{
    std::error_code ec;
    // `this->` matters: plain `root` is the parameter, which has been moved from.
    if (!fs::is_directory(this->root, ec))
        Log::Warning("The assets folder " + this->root.string() + " does not exist");
}

Resources::~Resources()
{
    // Whoever still waits on a request sees it end with nothing rather than wait forever.
    for (const auto& request : pending)
        request->MarkDone();
    InstalledService<Resources>::Forget(this);
    // Keeps CurrentIfMade from returning a destroyed object during shutdown.
    if (madeBuiltIn == this)
        madeBuiltIn = nullptr;
}

fs::path Resources::ResolveRoot(const fs::path& explicitRoot)
{
    std::error_code ec;
    fs::path executable = fs::read_symlink("/proc/self/exe", ec);
    // Only the parent folder of this path is used later, so the fallback looks for the assets in
    // the working folder.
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
    else {
        // A build keeps them beside the program; an installed game under share/ beside bin/.
        chosen = executable.parent_path() / "assets";
        // For /usr/bin/quillory the first choice is /usr/bin/assets and this one is
        // /usr/share/quillory/assets. When neither exists the first stays chosen, and the
        // constructor's warning names it.
        const fs::path installed = executable.parent_path().parent_path() / "share" / "quillory" / "assets";
        std::error_code missing;
        if (!fs::is_directory(chosen, missing) && fs::is_directory(installed, missing))
            chosen = installed;
    }
    // Made absolute now, so that a later change of the working folder changes nothing.
    std::error_code ec;
    fs::path absolute = fs::absolute(chosen, ec);
    return ec ? chosen : absolute.lexically_normal();
}

std::shared_ptr<PictureDecoder> Resources::StartDecoding(std::string_view path, const fs::path& file)
{
    return pictures.Decode(path, file, LastStep(path), pictureLimit);
}

void Resources::SetPictureSizeLimit(int width, int height)
{
    const PictureDecoder::Size limit { width, height };
    // Setting the same limit again must not throw away prefetches that are still good.
    if (limit == pictureLimit)
        return;
    pictureLimit = limit;
    // Their pictures have the old limit's size; the futures wait for their threads.
    prefetches.clear();
}

void Resources::PrefetchPictures(const std::vector<std::string>& paths)
{
    for (const std::string& path : paths) {
        std::error_code ec;
        fs::path file = root / (path + ".png");
        // Each new entry is seen by the next round, so a path listed twice is decoded once.
        const bool started = std::any_of(prefetches.begin(), prefetches.end(), [&path](const Prefetch& p) { return p.path == path; });
        // IsSafe comes before the file test, so the disk is not asked about a path that leaves the
        // assets folder.
        if (started || !IsSafe(path) || !fs::is_regular_file(file, ec) || pictures.Find(path) != nullptr)
            continue;
        // Everything is captured by value, so the thread reads no member of Resources and a later
        // change of the limit cannot race with it. Its warning is kept for Collect to log.
        auto decode = [file = std::move(file), name = LastStep(path), limit = pictureLimit]() {
            auto decoder = std::make_unique<PictureDecoder>(file, name, limit, PictureDecoder::Warnings::Keep);
            decoder->Finish();
            return decoder;
        };
        // The explicit async policy is needed: a deferred task would never report ready to the
        // poll in AdvanceFrame, and its entry would stay in the list.
        prefetches.push_back({ path, std::async(std::launch::async, std::move(decode)) });
    }
}

// Blocks until the decode has ended. The future is empty after get(), so the entry must be erased
// afterwards and not collected again; both callers do so.
PicturePtr Resources::Collect(Prefetch& prefetch)
{
    const std::unique_ptr<PictureDecoder> decoder = prefetch.decoding.get();
    if (!decoder->Warning().empty())
        Log::Warning(decoder->Warning());
    return pictures.Keep(prefetch.path, *decoder);
}

PicturePtr Resources::PictureAtHand(std::string_view path)
{
    if (auto cached = pictures.Find(path))
        return cached;
    const auto found = std::find_if(prefetches.begin(), prefetches.end(), [path](const Prefetch& p) { return p.path == path; });
    if (found == prefetches.end())
        return nullptr;
    PicturePtr picture = Collect(*found);
    prefetches.erase(found);
    return picture;
}

PicturePtr Resources::LoadFile(std::string_view path, const fs::path& file)
{
    if (auto cached = PictureAtHand(path))
        return cached;
    // The decoder may be one that an asynchronous request has already started. Finish then reads
    // only what is left, and that request finds it done on its next turn.
    const auto decoder = StartDecoding(path, file);
    decoder->Finish();
    return pictures.Keep(path, *decoder);
}

std::shared_ptr<const Picture> Resources::LoadPicture(std::string_view path)
{
    if (auto cached = PictureAtHand(path))
        return cached;
    const auto file = Find(root, path, "picture", std::array { ".png" });
    return file ? LoadFile(path, *file) : nullptr;
}

std::vector<Resources::FolderEntry> Resources::ListPictures(std::string_view path) const
{
    std::vector<FolderEntry> entries;
    if (!IsSafe(path)) {
        Log::Warning("Resource path '" + std::string(path) + "' is not a path under the assets folder");
        return entries;
    }
    const fs::path folder = root / std::string(path);
    std::error_code ec;
    // Errors end the loop instead of throwing: a folder that cannot be opened never enters it, and
    // a failing increment stops it. Either way `ec` is set for the check below, which also
    // discards a partly read list.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code typeError;
        // The path is rebuilt without its extension ("Themes/Classic" and "01.png" give
        // "Themes/Classic/01"), the same key a single load uses, so both share the cache.
        if (it->path().extension() == ".png" && it->is_regular_file(typeError))
            entries.push_back({ std::string(path) + "/" + it->path().stem().string(), it->path() });
    }
    if (ec) {
        Log::Warning("Resource folder not found: '" + std::string(path) + "' in " + root.string());
        entries.clear();
        return entries;
    }
    // Directory iteration has no set order. Names compare as text, so "tile10.png" comes before
    // "tile2.png".
    std::sort(entries.begin(), entries.end(),
        [](const FolderEntry& a, const FolderEntry& b) { return a.file.filename().string() < b.file.filename().string(); });
    return entries;
}

PictureSet Resources::LoadAllPictures(std::string_view path)
{
    PictureSet set;
    for (const FolderEntry& entry : ListPictures(path)) {
        if (auto picture = LoadFile(entry.path, entry.file))
            set.push_back(std::move(picture));
    }
    return set;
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
    // An empty file sets the fail bit of `contents`, not of `in`, so it passes as an empty text.
    if (!in && !in.eof()) {
        Log::Warning("Cannot read text " + file->string());
        return nullptr;
    }
    std::string text = std::move(contents).str();
    // Drops a UTF-8 byte order mark, three bytes that would otherwise be part of the text.
    if (text.starts_with("\xEF\xBB\xBF"))
        text.erase(0, 3);
    return std::make_shared<const TextAsset>(LastStep(path), std::move(text));
}

// Nothing is looked up yet: a bad path is reported when AdvanceFrame runs the request. The path is
// copied because the caller's view may be gone by then.
template <typename T>
std::shared_ptr<ResourceRequest<T>> Resources::Queue(std::string_view path,
    std::shared_ptr<const T> (*load)(Resources&, std::string_view))
{
    auto request = std::make_shared<WholeRequest<T>>(std::string(path), load);
    pending.push_back(request);
    return request;
}

std::shared_ptr<ResourceRequest<Picture>> Resources::LoadPictureAsync(std::string_view path)
{
    auto request = std::make_shared<PictureRequest>(std::string(path));
    pending.push_back(request);
    return request;
}

std::shared_ptr<ResourceRequest<PictureSet>> Resources::LoadAllPicturesAsync(std::string_view path)
{
    auto request = std::make_shared<PictureSetRequest>(std::string(path));
    pending.push_back(request);
    return request;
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
    // Prefetched pictures the first screen did not take go to the cache, which holds none.
    std::erase_if(prefetches, [this](Prefetch& prefetch) {
        // A zero wait only polls, so a decode still running does not hold up the frame.
        if (prefetch.decoding.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
            return false;
        Collect(prefetch);
        return true;
    });
    if (pending.empty())
        return;
    // Swapping keeps both vectors' storage; what is left undone goes back in its order.
    completing.swap(pending);
    // One budget for the whole queue, spent in order: the oldest picture request takes what it
    // needs and later ones get the rest. Requests made while this loop runs go into `pending`, not
    // the list being walked.
    std::int64_t pixelBudget = PicturePixelsPerFrame;
    for (const auto& request : completing) {
        // One held by this queue alone has nobody waiting for it: its work is saved.
        if (request.use_count() == 1 || request->Advance(*this, pixelBudget))
            request->MarkDone();
        else
            pending.push_back(request);
    }
    // Lets go of the finished requests, which from here on live only as long as their callers hold
    // them.
    completing.clear();
}

Resources& Resources::Current()
{
    if (auto* service = InstalledService<Resources>::Get())
        return *service;
    // Reached only when nothing is installed, so a program that installs its own first never
    // resolves the default folder or logs a warning about it.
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
