#pragma once

#include "engine/core/Component.h"
#include "engine/core/Picture.h"
#include "engine/tasks/Routine.h"

#include <string>

namespace Korvanel::Games::Quillory::Layouts {

// Shows the picture at a resource path in its object's Image once it has loaded in the
// background, so that building a screen never waits for a picture (one already loaded, or
// prefetched, shows at once). Give the image no picture and disable it: it is enabled when
// the picture arrives, and stays hidden when the picture is missing.
class PictureLoader : public Engine::Component {
public:
    // Starts loading at once when the object is in the scene and shown, else when it is.
    void SetPath(std::string value);

protected:
    void OnEnable() override;

private:
    void Begin();
    Engine::Routine Load();
    void Show(Engine::PicturePtr picture);

    std::string path;
};

} // namespace Korvanel::Games::Quillory::Layouts
