#pragma once

#include "engine/platform/DeviceSimulation.h"

#include <optional>
#include <string>
#include <vector>

namespace Korvanel::Examples::FrameworkTour {

// What the tour's program was asked to do.
struct TourCommandLine {
    static constexpr long long MaxFrames = 10'000'000;

    bool help = false;
    // Writes the frame after `frames` frames as a PNG and ends.
    std::string screenshot;
    // Ends after this many frames; 0 runs until the window closes.
    long long frames = 0;
    int width = 0;
    int height = 0;
    std::string dataDir;
    std::string assets;
    std::optional<Engine::DeviceSimulation> device;
    // Another settings store ("https://host:port") and the certificates to trust for it;
    // checked as a store's address when given.
    std::string settingsStore;
    std::string settingsCertificates;
    bool staging = false;

    // Parses the arguments after the program's name; on bad input returns none and says why
    // in `error`, one line.
    static std::optional<TourCommandLine> Parse(const std::vector<std::string>& arguments, std::string& error);
    static std::string Usage();
};

} // namespace Korvanel::Examples::FrameworkTour
