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
    StartRoutine(Load());
}

Engine::Routine PictureLoader::Load()
{
    const auto request = Engine::Resources::Current().LoadPictureAsync(path);
    co_await Engine::WaitUntil([&request] { return request->IsDone(); });
    auto* image = Object().GetComponent<Engine::Image>();
    if (image != nullptr && request->Asset() != nullptr) {
        image->SetPicture(request->Asset());
        image->SetEnabled(true);
    }
}

} // namespace Korvanel::Games::Quillory::Layouts
