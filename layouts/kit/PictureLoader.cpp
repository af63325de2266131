#include "layouts/kit/PictureLoader.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Resources.h"
#include "engine/tasks/WaitUntil.h"
#include "engine/ui/Image.h"

namespace Korvanel::Games::Quillory::Layouts {

void PictureLoader::OnEnable()
{
    // A load cut short by hiding the object starts again when it shows.
    const auto* image = Object().GetComponent<Engine::Image>();
    if (image != nullptr && image->GetPicture() == nullptr)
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
