/*
 * Checks the analytics sink that appends each event to a file as one line of JSON. A ManualClock
 * fixes the event times so that whole lines can be compared as text. The file and its folder
 * appear with the first event and not when the sink is built, and an event that cannot be written
 * ends as an error in the log.
 */
#include "engine/platform/JsonLinesAnalyticsSink.h"

#include "engine/core/CapturingLogSink.h"
#include "engine/platform/Json.h"
#include "support/ManualClock.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

using Base::DateTime;
using Engine::AnalyticsParameters;
using Engine::JsonLinesAnalyticsSink;
namespace fs = std::filesystem;

namespace {

// Splits at real line breaks, so an event written with an unescaped newline would show up as an
// extra entry. A missing file gives an empty list.
std::vector<std::string> Lines(const fs::path& file)
{
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

} // namespace

TEST(JsonLinesAnalyticsSink, AppendsOneLinePerEventWithTimeNameAndOrderedParameters)
{
    const Engine::Testing::ScratchFolder folder;
    const fs::path file = folder.Path() / "data" / "analytics.jsonl";
    // The clock is not handed to the sink; it takes effect by existing, so it has to stay in scope
    // until the last event is logged.
    Engine::ManualClock clock(DateTime(2026, 12, 18, 10, 15, 0, DateTime::Kind::Utc));
    {
        JsonLinesAnalyticsSink sink(file);
        EXPECT_FALSE(fs::exists(file));
        AnalyticsParameters parameters;
        parameters.set("id", std::string("1"));
        parameters.set("completed_games", std::int64_t { 12 });
        parameters.set("ratio", 0.5);
        parameters.set("first", true);
        sink.LogCustomEvent("gameCompleted", parameters);
        clock.Advance(Base::TimeSpan(0, 0, 0, 1));
        sink.LogCustomEvent("screen.mainMenu", {});
    }
    // A second sink on the same file has to append; if it truncated, only this line would be left.
    // The newline in the name must be escaped to keep the event on one line.
    JsonLinesAnalyticsSink(file).LogCustomEvent("tag.theme \"quoted\"\n", {});

    const auto lines = Lines(file);
    ASSERT_EQ(lines.size(), 3U);
    EXPECT_EQ(lines[0],
        R"({"time":"2026-12-18T10:15:00.0000000Z","name":"gameCompleted",)"
        R"("parameters":{"id":"1","completed_games":12,"ratio":0.5,"first":true}})");
    EXPECT_EQ(lines[1], R"({"time":"2026-12-18T10:15:01.0000000Z","name":"screen.mainMenu","parameters":{}})");
    const auto third = Engine::Json::Deserialize(lines[2]);
    ASSERT_TRUE(third.has_value());
    EXPECT_EQ(*third->Find("name")->AsString(), "tag.theme \"quoted\"\n");
}

TEST(JsonLinesAnalyticsSink, AnEventThatCannotBeKeptIsLoggedAndDropped)
{
    const Engine::Testing::ScratchFolder folder;
    std::ofstream(folder.Path() / "file") << "x";
    Engine::CapturingLogSink log;
    JsonLinesAnalyticsSink sink(folder.Path() / "file" / "analytics.jsonl");
    sink.LogCustomEvent("gameOver", {});
    // Only a minimum is checked, which leaves open how many messages one failure produces. The
    // call itself has to return normally.
    EXPECT_GE(log.Count(Engine::LogLevel::Error), 1U);
}
