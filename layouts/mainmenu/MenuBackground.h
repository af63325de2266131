#pragma once

#include "base/EventArgs.h"
#include "engine/core/Component.h"
#include "engine/core/Picture.h"
#include "engine/tasks/Routine.h"

#include <string>

namespace Korvanel::Games::Quillory::Layouts {

// The main menu's backdrop: the current theme's background, covering the surface, and
// the theme the player picks next as soon as its picture has loaded (the one shown stays
// until then, and the plain colour of the image shows before the first arrives).
class MenuBackground : public Engine::Component {
protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void HandleCurrentThemeChanged(const void* sender, const ::Base::EventArgs& e);
    void ShowCurrentTheme();
    Engine::Routine Load(std::string path);
    void Show(Engine::PicturePtr picture, std::string path);

    std::string shownPath;
};

} // namespace Korvanel::Games::Quillory::Layouts
