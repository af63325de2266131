#pragma once

#include "engine/core/Component.h"

#include <cstddef>

namespace Engine {
class Text;
}

namespace Korvanel::Games::Quillory::Tools::Preview {

class ConfigurationGenerator;

// The keyboard's hold on the previewer's settings: up and down pick a setting, left and
// right change it; each change is corrected and the layout drawn again at once. The label
// lists the settings as they stand. Both are the scene's, not owned.
class PreviewSettingsPanel : public Engine::Component {
public:
    enum class Setting : std::size_t {
        Seed,
        NumberOfTiles,
        Width,
        Height,
        NoiseScale,
        Octaves,
        Persistance,
        Lacunarity,
        OffsetX,
        OffsetY,
    };
    static constexpr std::size_t SettingCount = 10;

    void SetGenerator(ConfigurationGenerator* value) { generator = value; }
    void SetLabel(Engine::Text* value) { label = value; }

    [[nodiscard]] Setting Selected() const { return selected; }
    // Moves the chosen setting one step (`direction` +1 or -1), corrects and redraws.
    void Change(Setting setting, int direction);

protected:
    void Start() override;
    void Update() override;

private:
    void Regenerate();
    void ShowSettings();

    ConfigurationGenerator* generator = nullptr;
    Engine::Text* label = nullptr;
    Setting selected = Setting::Seed;
    int laid = 0;
};

} // namespace Korvanel::Games::Quillory::Tools::Preview
