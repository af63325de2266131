/*
 * Tests how analytics reports travel: a proxy passes each one to a list of services in turn, one
 * service reshapes names and hands events to a sink, and a console variant writes log lines.
 * Recorders at the receiving end keep what arrives, so whole sequences can be compared. The
 * capturing log sink is not passed to the code under test and is therefore created before anything
 * is logged. The last tests check the helpers that turn times, points and levels into range
 * labels, on both sides of each boundary.
 */
#include "base/Exceptions.h"
#include "common/analytics/AnalyticsProxy.h"
#include "common/analytics/ConsoleAnalyticsDummy.h"
#include "common/analytics/Filter.h"
#include "common/analytics/ServiceAnalytics.h"
#include "engine/core/CapturingLogSink.h"
#include "support/RecordingAnalyticsSink.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Korvanel::Common::Analytics;
using API::EventData;
using API::MakeEventData;
using API::Purchase;
using API::PurchaseType;
using Console::Impl::ConsoleAnalyticsDummy;
using Impl::AnalyticsProxy;
using Service::Impl::ServiceAnalytics;

namespace {

// Keeps the order of the data, so comparisons against the result check the order of the parameters
// as well as their names.
std::vector<std::string> Names(const EventData& data)
{
    std::vector<std::string> names;
    for (const auto& [name, value] : data)
        names.push_back(name);
    return names;
}

Purchase SamplePurchase()
{
    // Filled by position: transaction id, product id, type, title, source id, price, currency. The
    // expected console line shows the same values under their names.
    return Purchase { "t-1", "coins100", PurchaseType::NonConsumable, "100 coins", "shop", 0.99, "EUR" };
}

// Records the calls it gets, as "<operation>:<arguments>".
class CallRecorder final : public Korvanel::Common::Analytics::Base::Impl::AnalyticsServiceBase {
public:
    // The call list is borrowed and may be shared by several recorders, which is how a test sees
    // the order between them. It must outlive them all.
    explicit CallRecorder(std::vector<std::string>& calls, std::string name)
        : calls(calls)
        , name(std::move(name))
    {
    }
    using AnalyticsServiceBase::LogEvent;
    // Overriding this form would hide the base class's one-argument LogEvent, hence the
    // using-declaration above. A report without data arrives here with an empty set and is
    // recorded as "/0".
    void LogEvent(std::string_view eventId, const EventData& data) override
    {
        // Recorded before the throw, so the failing call still appears in the list.
        calls.push_back(name + ".LogEvent:" + std::string(eventId) + "/" + std::to_string(data.size()));
        if (eventId == "boom")
            throw std::runtime_error("service failed");
    }
    void LogScreen(std::string_view screenId) override { calls.push_back(name + ".LogScreen:" + std::string(screenId)); }

private:
    std::vector<std::string>& calls;
    std::string name;
};

} // namespace

TEST(ServiceAnalytics, ShapesNamesAndSendsOneCustomEvent)
{
    Engine::RecordingAnalyticsSink sink;
    ServiceAnalytics service(sink);

    // The inputs cover different spellings and value types. An event name only has its first
    // letter lowered, while parameter names become snake case with a dot turned into an
    // underscore: Level.Stars gives level_stars.
    service.LogEvent("GameOver", MakeEventData({ { "Level.Stars", std::int64_t { 3 } }, { "CompletedGames", "x" },
                                     { "productId", true }, { "AppNumber", 1.5 } }));
    service.LogEvent("themeUsed");
    service.LogScreen("MainMenu");
    service.SetUserTag("Theme", "dark");
    service.LogPurchase(SamplePurchase());

    const auto& events = sink.Events();
    ASSERT_EQ(events.size(), 5U);
    EXPECT_EQ(events[0].name, "gameOver");
    EXPECT_EQ(Names(events[0].parameters), (std::vector<std::string> { "level_stars", "completed_games", "product_id", "app_number" }));
    // The values are compared with their type, so a number that arrived as text would fail here.
    EXPECT_EQ(*events[0].parameters.find("level_stars"), Engine::AnalyticsValue(std::int64_t { 3 }));
    EXPECT_EQ(*events[0].parameters.find("app_number"), Engine::AnalyticsValue(1.5));
    EXPECT_EQ(events[1].name, "themeUsed");
    EXPECT_TRUE(events[1].parameters.empty());
    EXPECT_EQ(events[2].name, "screen.mainMenu");
    EXPECT_TRUE(events[2].parameters.empty());
    // A user tag has no channel of its own: it is sent as an event named after the tag, with the
    // tag's content in a single "value" parameter.
    EXPECT_EQ(events[3].name, "tag.theme");
    EXPECT_EQ(Names(events[3].parameters), std::vector<std::string> { "value" });
    EXPECT_EQ(*events[3].parameters.find("value"), Engine::AnalyticsValue(std::string("dark")));
    EXPECT_EQ(events[4].name, "transaction.completed");
    // Of the whole purchase, only the product and the source are sent on.
    EXPECT_EQ(Names(events[4].parameters), (std::vector<std::string> { "product_id", "source_id" }));
    EXPECT_EQ(*events[4].parameters.find("source_id"), Engine::AnalyticsValue(std::string("shop")));
}

TEST(ServiceAnalytics, CollidingParameterNamesDropTheEventWithAnError)
{
    Engine::RecordingAnalyticsSink sink;
    ServiceAnalytics service(sink);
    Engine::CapturingLogSink log;

    // Both names turn into level_stars. The whole event is dropped instead of one value replacing
    // the other, and the caller sees no exception; the error log names the event and the
    // parameter.
    EXPECT_NO_THROW(service.LogEvent("levelDone", MakeEventData({ { "Level.Stars", "a" }, { "levelStars", "b" } })));

    EXPECT_TRUE(sink.Events().empty());
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "levelDone"));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "level_stars"));
}

TEST(AnalyticsProxy, ForwardsEveryReportInListOrderAndLetsErrorsThrough)
{
    std::vector<std::string> calls;
    AnalyticsProxy proxy({ std::make_shared<CallRecorder>(calls, "a"), std::make_shared<CallRecorder>(calls, "b") });

    proxy.LogEvent("plain");
    proxy.LogScreen("Gameplay");
    proxy.SetUserTag("Theme", "dark"); // ignored by the base class
    EXPECT_EQ(calls, (std::vector<std::string> { "a.LogEvent:plain/0", "b.LogEvent:plain/0", "a.LogScreen:Gameplay", "b.LogScreen:Gameplay" }));

    calls.clear();
    // The exception from the first service ends the forwarding, so b is not called and the list
    // below holds one entry.
    EXPECT_THROW(proxy.LogEvent("boom"), std::runtime_error);
    EXPECT_EQ(calls, std::vector<std::string> { "a.LogEvent:boom/0" });

    // A null service is refused when the proxy is built, not at the first report. The entry before
    // it is valid, so the check has to look beyond the first one.
    try {
        AnalyticsProxy bad({ std::make_shared<CallRecorder>(calls, "a"), nullptr });
        FAIL() << "a missing service was accepted";
    } catch (const ::Base::ArgumentNullException& e) {
        EXPECT_EQ(e.ParamName(), "services");
    }
}

TEST(ConsoleAnalyticsDummy, LineFormats)
{
    Engine::CapturingLogSink log;
    ConsoleAnalyticsDummy console;

    console.LogEvent("GameOver", MakeEventData({ { "id", "3" }, { "stars", std::int64_t { 3 } }, { "won", false } }));
    // An event without data still prints its empty parentheses.
    console.LogEvent("tutorialStarted");
    console.LogPurchase(SamplePurchase());
    console.LogScreen("MainMenu");
    console.SetUserTag("Theme", "dark");

    std::vector<std::string> lines;
    // Only the message texts are compared, in order; the log level is not checked here.
    for (const auto& line : log.Lines())
        lines.push_back(line.message);
    EXPECT_EQ(lines, (std::vector<std::string> {
                         "[Analytics] GameOver (id:3, stars:3, won:false)",
                         "[Analytics] tutorialStarted ()",
                         "[Analytics] Purchase:[Purchase: TransactionId=t-1, ProductId=coins100, Type=NonConsumable, "
                         "Title=100 coins, SourceId=shop, Price=0.99, Currency=EUR]",
                         "[Analytics] Screen:MainMenu",
                         "[Analytics] UserTag:Theme (dark)",
                     }));
}

TEST(Filter, TimeRangesAtEveryBoundary)
{
    using ::Base::TimeSpan;
    // One second is enough to leave a range, because the upper bounds are inclusive: 1:00 is still
    // "0-1min", and 1:01 is already "1-3min".
    const TimeSpan justOver(TimeSpan::TicksPerSecond);
    struct Row {
        double bound;
        const char* label;
        const char* next;
    };
    // Each row's next label is the label of the row after it, so a gap or an overlap between two
    // ranges would fail.
    for (const Row& r : {
             Row { 1, "0-1min", "1-3min" }, Row { 3, "1-3min", "3-5min" }, Row { 5, "3-5min", "5-10min" },
             Row { 10, "5-10min", "10-15min" }, Row { 15, "10-15min", "15-20min" }, Row { 20, "15-20min", "20-25min" },
             Row { 25, "20-25min", "25-30min" }, Row { 30, "25-30min", "30-35min" }, Row { 35, "30-35min", "35-40min" },
             Row { 40, "35-40min", "40-Nmin" },
         }) {
        const TimeSpan bound = TimeSpan::FromMinutes(r.bound);
        EXPECT_EQ(Filter::GetTimeElapsedInMinutesRange(bound), r.label) << r.bound;
        EXPECT_EQ(Filter::GetTimeElapsedInMinutesRange(bound + justOver), r.next) << r.bound;
    }
    // Zero belongs to the first range, and the last range has no upper end.
    EXPECT_EQ(Filter::GetTimeElapsedInMinutesRange(TimeSpan {}), "0-1min");
    EXPECT_EQ(Filter::GetTimeElapsedInMinutesRange(TimeSpan::FromHours(5)), "40-Nmin");
}

TEST(Filter, PointAndLevelRangesAtEveryBoundary)
{
    struct Row {
        std::int32_t bound;
        const char* label;
        const char* next;
    };
    // Whole numbers need no extra margin, so adding 1 crosses the boundary: 10 gives "0-10" and 11
    // gives "11-50". 2000 still belongs to "1501-2000".
    for (const Row& r : {
             Row { 10, "0-10", "11-50" }, Row { 50, "11-50", "51-100" }, Row { 100, "51-100", "101-200" },
             Row { 200, "101-200", "201-300" }, Row { 300, "201-300", "301-400" }, Row { 400, "301-400", "401-500" },
             Row { 500, "401-500", "501-600" }, Row { 600, "501-600", "601-700" }, Row { 700, "601-700", "701-800" },
             Row { 800, "701-800", "801-900" }, Row { 900, "801-900", "901-1000" }, Row { 1000, "901-1000", "1001-1100" },
             Row { 1100, "1001-1100", "1101-1200" }, Row { 1200, "1101-1200", "1201-1300" },
             Row { 1300, "1201-1300", "1301-1400" }, Row { 1400, "1301-1400", "1401-1500" },
             Row { 1500, "1401-1500", "1501-2000" }, Row { 2000, "1501-2000", "2000-N" },
         }) {
        EXPECT_EQ(Filter::GetPointsRange(r.bound), r.label) << r.bound;
        EXPECT_EQ(Filter::GetPointsRange(r.bound + 1), r.next) << r.bound;
    }
    // Negative points are counted in the lowest range.
    EXPECT_EQ(Filter::GetPointsRange(-7), "0-10");

    // Unlike points, levels have a label for zero alone, so the first boundary lies between 0 and
    // 1.
    for (const Row& r : {
             Row { 0, "0", "1-5" }, Row { 5, "1-5", "6-10" }, Row { 10, "6-10", "11-20" }, Row { 20, "11-20", "21-30" },
             Row { 30, "21-30", "31-50" }, Row { 50, "31-50", "51-100" }, Row { 100, "51-100", "101-150" },
             Row { 150, "101-150", "151-250" }, Row { 250, "151-250", "251-N" },
         }) {
        EXPECT_EQ(Filter::GetLevelsRange(r.bound), r.label) << r.bound;
        EXPECT_EQ(Filter::GetLevelsRange(r.bound + 1), r.next) << r.bound;
    }
    // The label "0" is given for exactly zero; a negative count falls into the range after it.
    EXPECT_EQ(Filter::GetLevelsRange(-1), "1-5");
}
