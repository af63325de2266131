/*
 * Builds the whole text of an event first, then appends it through a raw file descriptor that is
 * opened on demand and kept open between events. The descriptor is -1 while closed; a failed write
 * puts it back there, so the next event tries to open the file again. A failure to open or write
 * costs only the event at hand and is logged.
 */
#include "engine/platform/JsonLinesAnalyticsSink.h"

#include "engine/core/Log.h"
#include "engine/platform/Clock.h"
#include "engine/platform/DataFolder.h"

#include <nlohmann/json.hpp>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>
#include <utility>

namespace Engine {

namespace {

std::string Line(std::string_view name, const AnalyticsParameters& parameters)
{
    nlohmann::ordered_json values = nlohmann::ordered_json::object();
    for (const auto& entry : parameters) {
        nlohmann::ordered_json& slot = values[entry.first];
        // The visitor is compiled for each alternative of the variant, so a value keeps its own
        // JSON type instead of becoming text.
        std::visit([&slot](const auto& v) { slot = v; }, entry.second);
    }
    nlohmann::ordered_json event = nlohmann::ordered_json::object();
    event["time"] = Clock::UtcNow().ToIso8601();
    event["name"] = name;
    event["parameters"] = std::move(values);
    // Bytes that are not UTF-8 become replacement characters rather than losing the event.
    return event.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
}

} // namespace

JsonLinesAnalyticsSink::JsonLinesAnalyticsSink(std::filesystem::path file)
    : file(std::move(file))
{
}

JsonLinesAnalyticsSink::~JsonLinesAnalyticsSink()
{
    CloseFile();
}

void JsonLinesAnalyticsSink::LogCustomEvent(std::string_view name, const AnalyticsParameters& parameters)
{
    try {
        const std::string line = Line(name, parameters);
        if (!OpenFile())
            return;
        // One write per line, so lines of two copies of the game never interleave.
        std::size_t written = 0;
        // A write may take only part of the line: if 60 of 100 bytes go out, the next call starts
        // at offset 60 with 40 left.
        while (written < line.size()) {
            const ssize_t n = ::write(descriptor, line.data() + written, line.size() - written);
            // A signal interrupted the call before any byte was written, so the same bytes are
            // tried again.
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0) {
                Log::Error("Analytics: cannot write to " + file.string() + ": " + std::strerror(errno)
                    + "; the event " + std::string(name) + " is lost");
                // Closed only after the message is built, as closing may change errno.
                CloseFile();
                return;
            }
            written += static_cast<std::size_t>(n);
        }
    } catch (const std::exception& error) {
        Log::Error("Analytics: the event " + std::string(name) + " is lost: " + error.what());
    }
}

bool JsonLinesAnalyticsSink::OpenFile()
{
    if (descriptor >= 0)
        return true;
    // A bare file name has an empty parent path, and then there is no folder to create.
    const std::filesystem::path folder = file.parent_path();
    if (!folder.empty() && !DataFolder::Create(folder))
        return false;
    // O_APPEND puts each write at the current end of the file, even when another process has added
    // to it. The mode lets only the owner read and write a newly created file.
    descriptor = ::open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    if (descriptor < 0) {
        Log::Error("Analytics: cannot open " + file.string() + ": " + std::strerror(errno));
        return false;
    }
    return true;
}

void JsonLinesAnalyticsSink::CloseFile()
{
    if (descriptor >= 0)
        ::close(descriptor);
    // Marks the file as closed, so a second call does nothing and OpenFile opens it anew.
    descriptor = -1;
}

} // namespace Engine
