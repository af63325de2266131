#pragma once

#include "engine/core/IFrameService.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Picture.h"
#include "engine/platform/PictureCache.h"
#include "engine/platform/ResourceRequest.h"
#include "engine/platform/TextAsset.h"

#include <cstdint>
#include <filesystem>
#include <future>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// The pictures of a folder, in the order of their file names.
using PictureSet = std::vector<PicturePtr>;

// The game's pictures, sounds and texts, found by path under an assets folder.
//
// A path names a file without its extension, with '/' between folders
// ("Themes/Classic/Background"); it is tried with each extension of its kind: ".png" for
// pictures, ".wav" then ".ogg" for audio clips, ".json" then ".txt" for texts. A path
// that is missing, that cannot be decoded or that would leave the assets folder gives
// none and a warning in the log.
//
// A picture is decoded once: while anything holds it (see PictureCache), loading its path
// again gives the same picture, and it is freed with its last holder. With a size limit
// set, pictures larger than the limit in both directions are decoded reduced to cover it.
//
// Asynchronous loads return a request that AdvanceFrame, which the frame loop calls once per
// frame, completes: texts and sounds on the next frame, pictures a slice at a time, at most
// PicturePixelsPerFrame pixels of them per frame, so that a theme's pictures load without
// stalling a frame. A request made during a frame is done on a later one.
class Resources final : public IFrameService {
public:
    explicit Resources(std::filesystem::path root);
    ~Resources();
    Resources(const Resources&) = delete;
    Resources& operator=(const Resources&) = delete;

    // The assets folder: `explicitRoot` when given (the --assets option), else the
    // QUILLORY_ASSETS environment variable when set, else "assets" beside the executable,
    // else, when only that exists, the installed "../share/quillory/assets" from there.
    static std::filesystem::path ResolveRoot(const std::filesystem::path& explicitRoot);
    // The same from given facts; `environmentValue` may be null.
    static std::filesystem::path ResolveRoot(const std::filesystem::path& explicitRoot,
        const char* environmentValue, const std::filesystem::path& executable);

    [[nodiscard]] const std::filesystem::path& Root() const { return root; }

    // Pixels of pictures decoded per frame for asynchronous loads: 2 to 3 ms of work on a
    // desktop (a full HD background takes 18 frames, a 42-tile set 7).
    static constexpr std::int64_t PicturePixelsPerFrame = 120'000;

    // Pictures decoded from now on that are larger than `width` by `height` in both
    // directions are reduced to the smallest size of their own shape that covers it (the
    // window, for backgrounds); 0 by 0 (the default) keeps every picture at its native size.
    // A change drops the prefetches made under the old limit.
    void SetPictureSizeLimit(int width, int height);
    // The pictures loaded and still held by someone.
    [[nodiscard]] std::size_t CachedPictureCount() const { return pictures.Count(); }

    std::shared_ptr<const Picture> LoadPicture(std::string_view path);
    // Every picture directly in the folder `path`, in the order of their file names
    // (byte order: name them with zero-padded numbers to keep an index order).
    std::vector<std::shared_ptr<const Picture>> LoadAllPictures(std::string_view path);
    std::shared_ptr<const AudioClip> LoadAudioClip(std::string_view path);
    std::shared_ptr<const TextAsset> LoadText(std::string_view path);

    // Starts decoding the pictures of `paths` at once, each on a worker thread, under the size
    // limit set now: for the pictures of the first screen, which then shows them on its first
    // frame while the window is still opening. A prefetched picture is held until a load of its
    // path takes it (waiting for its decode to end), or else until the first AdvanceFrame after
    // its decode ended; from then on it is cached like any other. Paths that are missing or
    // unsafe are left to the loads, which say so.
    void PrefetchPictures(const std::vector<std::string>& paths);
    // The picture of `path` when it is loaded or prefetched, else null, starting nothing: a
    // screen shows such a picture at once instead of on a later frame.
    PicturePtr PictureAtHand(std::string_view path);

    std::shared_ptr<ResourceRequest<Picture>> LoadPictureAsync(std::string_view path);
    std::shared_ptr<ResourceRequest<PictureSet>> LoadAllPicturesAsync(std::string_view path);
    std::shared_ptr<ResourceRequest<AudioClip>> LoadAudioClipAsync(std::string_view path);
    std::shared_ptr<ResourceRequest<TextAsset>> LoadTextAsync(std::string_view path);

    // Works on the requests made before this call: completes texts and sounds, and decodes
    // pictures in the order they were asked for until this frame's share is used.
    // Registered with the world, it runs once per frame.
    void AdvanceFrame() override;
    // Requests waiting for the next frame keep an idle window loop running.
    [[nodiscard]] bool NeedsFrames() const override { return !pending.empty() || !prefetches.empty(); }
    [[nodiscard]] std::size_t PendingCount() const { return pending.size(); }

    // The one installed last, or one over ResolveRoot({}) made on first use.
    static Resources& Current();
    // The same when there is one already, else null: for a frame loop that advances the
    // current one without making the built-in one (and its warnings) before it is used.
    static Resources* CurrentIfMade();
    // Installs `resources` (not owned; nullptr goes back to the built-in one); returns the
    // previous one.
    static Resources* SetCurrent(Resources* resources);

private:
    template <typename T>
    class WholeRequest;
    class PictureRequest;
    class PictureSetRequest;
    struct FolderEntry {
        std::string path;
        std::filesystem::path file;
    };
    struct Prefetch {
        std::string path;
        std::future<std::unique_ptr<PictureDecoder>> decoding;
    };

    template <typename T>
    std::shared_ptr<ResourceRequest<T>> Queue(std::string_view path,
        std::shared_ptr<const T> (*load)(Resources&, std::string_view));
    // The pictures directly in a folder, in file name order; empty (logged) when none.
    std::vector<FolderEntry> ListPictures(std::string_view path) const;
    // The decode of `file` for `path`, shared with any other load of the path under way.
    std::shared_ptr<PictureDecoder> StartDecoding(std::string_view path, const std::filesystem::path& file);
    // The prefetch's picture, cached (its warning logged when it failed).
    PicturePtr Collect(Prefetch& prefetch);
    // The picture of `path` in `file`: the cached one, or decoded now.
    PicturePtr LoadFile(std::string_view path, const std::filesystem::path& file);

    std::filesystem::path root;
    PictureCache pictures;
    PictureDecoder::Size pictureLimit;
    std::vector<std::shared_ptr<AsyncResourceRequest>> pending;
    std::vector<std::shared_ptr<AsyncResourceRequest>> completing;
    std::vector<Prefetch> prefetches;
};

} // namespace Engine
