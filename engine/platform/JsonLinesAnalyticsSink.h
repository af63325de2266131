#pragma once

#include "engine/platform/IAnalyticsSink.h"

#include <filesystem>
#include <string_view>

namespace Engine {

// Keeps analytics events on this machine: each event is appended to a file as one JSON
// line {"time": UTC time, "name": ..., "parameters": {...}} with the parameters in order.
// The file and its folder are created with the first event. Nothing is sent anywhere.
class JsonLinesAnalyticsSink final : public IAnalyticsSink {
public:
    static constexpr std::string_view FileName = "analytics.jsonl";

    explicit JsonLinesAnalyticsSink(std::filesystem::path file);
    ~JsonLinesAnalyticsSink() override;
    JsonLinesAnalyticsSink(const JsonLinesAnalyticsSink&) = delete;
    JsonLinesAnalyticsSink& operator=(const JsonLinesAnalyticsSink&) = delete;

    void LogCustomEvent(std::string_view name, const AnalyticsParameters& parameters) override;

    [[nodiscard]] const std::filesystem::path& File() const { return file; }

private:
    bool OpenFile();
    void CloseFile();

    std::filesystem::path file;
    int descriptor = -1;
};

} // namespace Engine
