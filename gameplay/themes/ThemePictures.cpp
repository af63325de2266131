/*
 * Holds the picture requests of one theme at a time. Load starts them, IsLoaded tells when both
 * are done, and the getters give an empty set or null while there is no asset.
 */
#include "gameplay/themes/ThemePictures.h"

#include <memory>
#include <string>

namespace Korvanel::Games::Quillory::UseCases::Gameplay::ScreenUI::Impl {

namespace {

struct Loading {
    std::string tileSetFilePath;
    std::string backgroundFilePath;
    std::shared_ptr<Engine::ResourceRequest<Engine::PictureSet>> tileSet;
    std::shared_ptr<Engine::ResourceRequest<Engine::Picture>> background;
};

Loading current;

} // namespace

void ThemePictures::Load(const Theme& theme)
{
    // Themes are compared by their two paths; if either differs, both requests are started anew.
    if (current.tileSet != nullptr && current.tileSetFilePath == theme.TileSetFilePath
        && current.backgroundFilePath == theme.BackgroundFilePath)
        return;
    // Dropping the old requests stops their work and lets go of their pictures.
    Engine::Resources& resources = Engine::Resources::Current();
    // The right side is evaluated first, so the new requests start before the old ones are
    // released.
    current = Loading { theme.TileSetFilePath, theme.BackgroundFilePath, resources.LoadAllPicturesAsync(theme.TileSetFilePath),
        resources.LoadPictureAsync(theme.BackgroundFilePath) };
}

bool ThemePictures::IsLoaded()
{
    // Load sets both requests together, so the null test on one covers the other.
    return current.tileSet != nullptr && current.tileSet->IsDone() && current.background->IsDone();
}

const Engine::PictureSet& ThemePictures::TileSet()
{
    // Static, so that the returned reference outlives the call.
    static const Engine::PictureSet none;
    return current.tileSet != nullptr && current.tileSet->Asset() != nullptr ? *current.tileSet->Asset() : none;
}

Engine::PicturePtr ThemePictures::Background()
{
    return current.background != nullptr ? current.background->Asset() : nullptr;
}

void ThemePictures::Reset()
{
    current = Loading {};
}

} // namespace Korvanel::Games::Quillory::UseCases::Gameplay::ScreenUI::Impl
