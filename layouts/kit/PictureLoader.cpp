#include "layouts/kit/PictureLoader.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Resources.h"
#include "engine/tasks/WaitUntil.h"
#include "engine/ui/Image.h"

namespace Korvanel::Games::Quillory::Layouts {

void PictureLoader::SetPath(std::string value)
{
    path = std::move(value);
    if (IsActiveAndEnabled())
        Begin();
}

void PictureLoader::OnEnable()
{
    // A load cut short by hiding the object starts again when it shows.
    Begin();
}

void PictureLoader::Begin()
{
    const auto* image = Object().GetComponent<Engine::Image>();
    if (path.empty() || image == nullptr || image->GetPicture() != nullptr)
        return;
    StopAllRoutines();
    // One already loaded (or prefetched for the first screen) shows on this very frame.
    if (auto picture = Engine::Resources::Current().PictureAtHand(path)) {
        Show(std::move(picture));
        return;
    }
    StartRoutine(Load());
}

Engine::Routine PictureLoader::Load()
{
    const auto request = Engine::Resources::Current().LoadPictureAsync(path);
    co_await Engine::WaitUntil([&request] { return request->IsDone(); });
    if (request->Asset() != nullptr)
        Show(request->Asset());
}

void PictureLoader::Show(Engine::PicturePtr picture)
{
    auto* image = Object().GetComponent<Engine::Image>();
    if (image == nullptr)
        return;
    image->SetPicture(std::move(picture));
    image->SetEnabled(true);
}

} // namespace Korvanel::Games::Quillory::Layouts
