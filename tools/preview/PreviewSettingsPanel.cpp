/*
 * Lets the arrow keys choose and change the generator's settings and lists them in a label. Update
 * turns a key press into a new selection or a call to Change, which sets the value, has the
 * generator correct it and lays the board again. Both paths end in ShowSettings, which rebuilds
 * the whole text from the generator's present values, so the label shows corrected numbers and not
 * the ones asked for.
 */
#include "tools/preview/PreviewSettingsPanel.h"

#include "engine/core/Input.h"
#include "engine/ui/Text.h"
#include "tools/preview/ConfigurationGenerator.h"

#include <array>
#include <cstdio>
#include <string>

namespace Korvanel::Games::Quillory::Tools::Preview {

using Engine::Input;
using Engine::KeyCode;

namespace {

// The order must match the Setting enum, as ShowSettings uses one index for both. A missing name
// would leave a null pointer at the end, from which no std::string may be built.
constexpr std::array<const char*, PreviewSettingsPanel::SettingCount> SettingNames {
    "seed", "tiles", "width", "height", "noise scale", "octaves", "persistence", "lacunarity", "offset x", "offset y",
};

std::string Value(const ConfigurationGenerator& g, PreviewSettingsPanel::Setting setting)
{
    using S = PreviewSettingsPanel::Setting;
    // snprintf stays within this buffer and cuts a longer number to 31 characters.
    char text[32];
    switch (setting) {
    case S::Seed:
        return std::to_string(g.Seed());
    case S::NumberOfTiles:
        return std::to_string(g.NumberOfTiles());
    case S::Width:
        return std::to_string(g.Width());
    case S::Height:
        return std::to_string(g.Height());
    case S::NoiseScale:
        std::snprintf(text, sizeof text, "%.2f", static_cast<double>(g.NoiseScale()));
        break;
    case S::Octaves:
        return std::to_string(g.Octaves());
    case S::Persistance:
        std::snprintf(text, sizeof text, "%.2f", static_cast<double>(g.Persistance()));
        break;
    case S::Lacunarity:
        std::snprintf(text, sizeof text, "%.2f", static_cast<double>(g.Lacunarity()));
        break;
    case S::OffsetX:
        std::snprintf(text, sizeof text, "%.2f", static_cast<double>(g.Offset().x));
        break;
    case S::OffsetY:
        std::snprintf(text, sizeof text, "%.2f", static_cast<double>(g.Offset().y));
        break;
    }
    return text;
}

} // namespace

void PreviewSettingsPanel::Change(Setting setting, int direction)
{
    if (generator == nullptr)
        return;
    ConfigurationGenerator& g = *generator;
    const auto d = static_cast<float>(direction);
    // A copy of both components: the setter takes the whole offset, so stepping x has to hand back
    // y unchanged.
    auto offset = g.Offset();
    switch (setting) {
    case Setting::Seed:
        g.SetSeed(g.Seed() + direction);
        break;
    case Setting::NumberOfTiles:
        g.SetNumberOfTiles(g.NumberOfTiles() + 4 * direction);
        // Steps by 4 so that a multiple of 4 stays one: 144 goes to 148 or 140.
        break;
    case Setting::Width:
        g.SetWidth(g.Width() + direction);
        break;
    case Setting::Height:
        g.SetHeight(g.Height() + direction);
        break;
    case Setting::NoiseScale:
        g.SetNoiseScale(g.NoiseScale() + 0.25F * d);
        break;
    case Setting::Octaves:
        g.SetOctaves(g.Octaves() + direction);
        break;
    case Setting::Persistance:
        g.SetPersistance(g.Persistance() + 0.05F * d);
        break;
    case Setting::Lacunarity:
        g.SetLacunarity(g.Lacunarity() + 0.1F * d);
        break;
    case Setting::OffsetX:
        offset.x += 0.5F * d;
        g.SetOffset(offset);
        break;
    case Setting::OffsetY:
        offset.y += 0.5F * d;
        g.SetOffset(offset);
        break;
    }
    // Must come before the board is generated, since the steps above may leave a value outside its
    // range.
    g.OnValidate();
    Regenerate();
}

void PreviewSettingsPanel::Start()
{
    // Values set from outside, such as the command line's seed and tile count, have not passed
    // through Change, so they are corrected here before the first board.
    if (generator != nullptr)
        generator->OnValidate();
    Regenerate();
}

void PreviewSettingsPanel::Update()
{
    const auto index = static_cast<std::size_t>(selected);
    if (Input::GetKeyDown(KeyCode::UpArrow)) {
        // Adding SettingCount first keeps the unsigned index from going below zero: from 0 it
        // gives 9 % 10 = 9, the last setting. A plain 0 - 1 would wrap to a huge number and land
        // on the wrong entry.
        selected = static_cast<Setting>((index + SettingCount - 1) % SettingCount);
        ShowSettings();
    } else if (Input::GetKeyDown(KeyCode::DownArrow)) {
        selected = static_cast<Setting>((index + 1) % SettingCount);
        ShowSettings();
    } else if (Input::GetKeyDown(KeyCode::LeftArrow)) {
        // No ShowSettings here, because Change ends in Regenerate, which refreshes the label.
        Change(selected, -1);
    } else if (Input::GetKeyDown(KeyCode::RightArrow)) {
        Change(selected, 1);
    }
}

void PreviewSettingsPanel::Regenerate()
{
    if (generator != nullptr)
        laid = generator->GenerateBoard();
    ShowSettings();
}

void PreviewSettingsPanel::ShowSettings()
{
    if (label == nullptr || generator == nullptr)
        return;
    std::string text;
    for (std::size_t index = 0; index < SettingCount; ++index) {
        const bool chosen = index == static_cast<std::size_t>(selected);
        const std::string line = std::string(SettingNames[index]) + ": " + Value(*generator, static_cast<Setting>(index));
        // The chosen line is bold with a marker in front; the others are indented with spaces to
        // make up for it.
        text += chosen ? "<b>> " + line + "</b>\n" : "   " + line + "\n";
    }
    text += "laid: " + std::to_string(laid) + " tiles\n\nup/down: choose\nleft/right: change\ndrag: scroll";
    label->SetText(std::move(text));
}

} // namespace Korvanel::Games::Quillory::Tools::Preview
