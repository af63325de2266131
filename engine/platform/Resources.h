#pragma once

#include "engine/core/IFrameService.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Picture.h"
#include "engine/platform/ResourceRequest.h"
#include "engine/platform/TextAsset.h"

#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

namespace Engine {

// The game's pictures, sounds and texts, found by path under an assets folder.
//
// A path names a file without its extension, with '/' between folders
// ("Themes/Classic/Background"); it is tried with each extension of its kind: ".png" for
// pictures, ".wav" then ".ogg" for audio clips, ".json" then ".txt" for texts. A path
// that is missing, that cannot be decoded or that would leave the assets folder gives
// none and a warning in the log.
//
// Asynchronous loads return a request that completes on the next Update, which the frame
// loop calls once per frame; a request made during a frame is therefore done on a later one.
class Resources final : public IFrameService {
public:
    explicit Resources(std::filesystem::path root);
    ~Resources();
    Resources(const Resources&) = delete;
    Resources& operator=(const Resources&) = delete;

    // The assets folder: `explicitRoot` when given (the --assets option), else the
    // QUILLORY_ASSETS environment variable when set, else "assets" beside the executable.
    static std::filesystem::path ResolveRoot(const std::filesystem::path& explicitRoot);
    // The same from given facts; `environmentValue` may be null.
    static std::filesystem::path ResolveRoot(const std::filesystem::path& explicitRoot,
        const char* environmentValue, const std::filesystem::path& executable);

    [[nodiscard]] const std::filesystem::path& Root() const { return root; }

    std::shared_ptr<const Picture> LoadPicture(std::string_view path);
    // Every picture directly in the folder `path`, in the order of their file names
    // (byte order: name them with zero-padded numbers to keep an index order).
    std::vector<std::shared_ptr<const Picture>> LoadAllPictures(std::string_view path);
    std::shared_ptr<const AudioClip> LoadAudioClip(std::string_view path);
    std::shared_ptr<const TextAsset> LoadText(std::string_view path);

    std::shared_ptr<ResourceRequest<Picture>> LoadPictureAsync(std::string_view path);
    std::shared_ptr<ResourceRequest<AudioClip>> LoadAudioClipAsync(std::string_view path);
    std::shared_ptr<ResourceRequest<TextAsset>> LoadTextAsync(std::string_view path);

    // Completes every request made before this call; registered with the world, it runs
    // once per frame.
    void AdvanceFrame() override;
    // Requests waiting for the next frame keep an idle window loop running.
    [[nodiscard]] bool NeedsFrames() const override { return !pending.empty(); }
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
    std::shared_ptr<ResourceRequest<T>> Queue(std::string_view path,
        std::shared_ptr<const T> (*load)(Resources&, std::string_view));

    std::filesystem::path root;
    std::vector<std::shared_ptr<AsyncResourceRequest>> pending;
    std::vector<std::shared_ptr<AsyncResourceRequest>> completing;
};

} // namespace Engine
