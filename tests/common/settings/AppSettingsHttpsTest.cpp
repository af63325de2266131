// Remote settings fetched for real: an HTTPS server on 127.0.0.1 (HttpsTestServer) with a
// certificate authority made for the test, which the client is told to trust.

#include "common/settings/AppSettingsListener.h"
#include "common/settings/AppSettingsListenerExtensions.h"
#include "common/settings/HTTPAppSettingsRequest.h"
#include "common/settings/HTTPAppSettingsRequestFactory.h"
#include "common/utils/PreferencesHelper.h"
#include "engine/core/CapturingLogSink.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/platform/Json.h"
#include "common/settings/FakeLifecycle.h"
#include "support/HttpsTestServer.h"
#include "support/ScopedPlatform.h"
#include "support/StaticReset.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <thread>

using Engine::JsonValue;
using Engine::Testing::HttpsTestServer;
using Korvanel::Common::App::DeviceType;
using Korvanel::Common::App::KorvanelGamesAppNumber;
using Korvanel::Common::Settings::API::AppSettings;
using Korvanel::Common::Settings::Impl::AppSettingsListener;
using Korvanel::Common::Settings::Impl::AppSettingsListenerExtensions;
using Korvanel::Common::Utils::PreferencesHelper;
using namespace Korvanel::Common::Settings::Impl::Http;

namespace {

// Has to match what the request builds from the store folder in Store, the app number and the
// ambient. If one of them changes, the documents put here are no longer the ones asked for.
constexpr const char* DocumentPath = "/korvanelgames/quillory/live/settings/v1/app_settings.json";

// For valid JSON only, as the result is dereferenced without a check.
JsonValue Parse(std::string_view json)
{
    return *Engine::Json::Deserialize(json);
}

class AppSettingsHttpsTest : public ::testing::Test {
protected:
    // Reset before and after each test, so that device state kept in statics is neither taken over
    // from an earlier test nor passed on to a later one.
    AppSettingsHttpsTest() { Quillory::Testing::StaticReset::DeviceHelper(); }
    ~AppSettingsHttpsTest() override { Quillory::Testing::StaticReset::DeviceHelper(); }

    // The store on `on`, trusting the authority of `trusting`.
    static AppSettingsStore Store(const HttpsTestServer& on, const HttpsTestServer& trusting)
    {
        // Address and authority come from separate servers so that a test can pair a server with
        // an authority that did not sign its certificate.
        AppSettingsStore store(on.Address(), "korvanelgames");
        store.SetTrustedCertificates(trusting.Authority());
        return store;
    }

    // The listener is given the address of the fixture's lifecycle and its subscription counts
    // into `updates`, so it must not outlive the fixture. Several listeners in one test share that
    // count.
    std::unique_ptr<AppSettingsListener> MakeListener(const AppSettingsStore& store)
    {
        auto listener = std::make_unique<AppSettingsListener>(
            &lifecycle, std::make_unique<HTTPAppSettingsRequestFactory>(KorvanelGamesAppNumber::Quillory, Ambient::Live, store));
        (void)listener->SettingsUpdated().Subscribe([this](const void*, const Base::EventArgs&) { ++updates; });
        return listener;
    }

    // Runs frames, as the window loop would, until `done` holds; false after 20 seconds.
    bool RunUntil(const std::function<bool()>& done)
    {
        // Measured in real time, not in frames, because the answer comes over a real connection.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            runner.RunFrames(1);
            // Leaves the server and the transfer time to get on between frames instead of
            // spinning.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    // True means that the fetch has ended, not that it succeeded. It relies on IsFetching being
    // true as soon as Start returns; otherwise the wait would be over before anything was fetched.
    bool Fetch(AppSettingsListener& listener)
    {
        lifecycle.Start();
        return RunUntil([&] { return !listener.IsFetching(); });
    }

    Engine::Testing::ScopedPlatform platform;
    Engine::HeadlessRunner runner;
    Quillory::Testing::FakeLifecycle lifecycle;
    HttpsTestServer server;
    int updates = 0;
};

} // namespace

// The entry of the request's platform is opened in its place, and so is the device entry inside
// it, while the other platform's entry is dropped. For an Android phone, partDocument keeps a and
// b, gains c, and loses d and e.
TEST_F(AppSettingsHttpsTest, TheDocumentIsReducedForThePlatformAndDevice)
{
    const char* partDocument = R"({"a": 1, "android": {"b": 2, "phone": {"c": 3}, "tablet": {"d": 4}}, "ios": {"e": 5}})";
    struct Row {
        const char* name;
        Platform platform;
        DeviceType device;
        const char* document;
        const char* reduced;
    };
    // Order in the text decides the last two rows. The phone list stands before Android's own, so
    // y comes before the second x. For "k", Android's "first" is met before "third" and "second"
    // and wins. A "phone" at the top level or an "android" inside "android" has no special meaning
    // and stays an ordinary entry.
    const Row rows[] {
        { "Android phone", Platform::Android, DeviceType::Phone, partDocument, R"({"a": 1, "b": 2, "c": 3})" },
        { "Android tablet", Platform::Android, DeviceType::Tablet, partDocument, R"({"a": 1, "b": 2, "d": 4})" },
        { "phablets read phone", Platform::Android, DeviceType::Phablet, partDocument, R"({"a": 1, "b": 2, "c": 3})" },
        { "iOS", Platform::IOS, DeviceType::Unknown, partDocument, R"({"a": 1, "e": 5})" },
        { "another platform's document", Platform::Android, DeviceType::Phone,
            R"({"ios": {"use_cases": [{"name": "show_cross_promotion", "enabled": true}], "tablet": {"t": 1}}, "products_ids": ["p"]})",
            R"({"products_ids": ["p"]})" },
        { "lists are joined in document order", Platform::Android, DeviceType::Phone,
            R"({"use_cases": [{"name": "x", "enabled": false}], "android": {"phone": {"use_cases": [{"name": "y", "enabled": true}]},
                "use_cases": [{"name": "x", "enabled": true}]}})",
            R"({"use_cases": [{"name": "x", "enabled": false}, {"name": "y", "enabled": true}, {"name": "x", "enabled": true}]})" },
        { "names out of place are plain entries; the first of a key stays", Platform::Android, DeviceType::Phone,
            R"({"phone": {"z": 1}, "android": {"android": {"w": 1}, "k": "first", "phone": {"k": "third"}}, "k": "second"})",
            R"({"phone": {"z": 1}, "android": {"w": 1}, "k": "first"})" },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        server.Put(DocumentPath, row.document);
        // Made directly and not by the factory, which is what lets each row choose its own
        // platform and device.
        HTTPAppSettingsRequest request(KorvanelGamesAppNumber::Quillory, Ambient::Live, row.platform, row.device, Store(server, server));
        std::optional<AppSettings> received;
        bool failed = false;
        request.GetAppSettings([&](const AppSettings& settings) { received = settings; }, [&] { failed = true; });
        // Waits for either action, so a failed request ends the wait at once instead of using up
        // the 20 seconds. The next check then tells the two apart.
        ASSERT_TRUE(RunUntil([&] { return received || failed; }));
        ASSERT_TRUE(received);
        EXPECT_EQ(JsonValue(*received), Parse(row.reduced)) << *Engine::Json::Serialize(JsonValue(*received));
    }
}

TEST_F(AppSettingsHttpsTest, AGoodDocumentIsTakenStoredAndAnnounced)
{
    // Settings are spread over the top level, the platform entry and the device entry. The factory
    // is told neither platform nor device, so finding "greeting" below shows that the test's
    // platform is read as Android with the phone entry.
    server.Put(DocumentPath, R"({"use_cases": [{"name": "show_cross_promotion", "enabled": true}],
        "android": {"products_ids": ["coins.100", "coins.500"], "phone": {"greeting": "hello"}}})");
    const auto listener = MakeListener(Store(server, server));
    // Nothing has been stored yet, so a new listener starts out empty.
    EXPECT_TRUE(listener->CurrentSettings().empty());
    ASSERT_TRUE(Fetch(*listener));

    EXPECT_EQ(updates, 1);
    EXPECT_TRUE(AppSettingsListenerExtensions::IsUseCaseEnabled(*listener, "show_cross_promotion"));
    EXPECT_EQ(AppSettingsListenerExtensions::GetProductsIds(*listener), (std::vector<std::string> { "coins.100", "coins.500" }));
    EXPECT_EQ(listener->Get<std::string>("greeting"), "hello");
    // What is stored is the reduced document, not the one the server sent. Both sides are compared
    // as parsed values, so the spacing of the text plays no part.
    EXPECT_EQ(Parse(*PreferencesHelper::GetString(AppSettingsListener::PreferencesKey)), JsonValue(listener->CurrentSettings()));

    // Back in the foreground, the changed document is fetched again.
    server.Put(DocumentPath, R"({"use_cases": [{"name": "show_cross_promotion", "enabled": false}]})");
    lifecycle.Resume();
    ASSERT_TRUE(RunUntil([&] { return !listener->IsFetching(); }));
    // Counted from the start of the test: one update for the first document and one for this one.
    EXPECT_EQ(updates, 2);
    EXPECT_FALSE(AppSettingsListenerExtensions::IsUseCaseEnabled(*listener, "show_cross_promotion"));
}

TEST_F(AppSettingsHttpsTest, AnythingButAGoodAnswerLeavesTheLastGoodSettingsAlsoAfterARestart)
{
    // Version 1 marks the good settings. Wherever a refused answer has a version it is 2, so a
    // value taken over by mistake would show.
    const char* good = R"({"use_cases": [{"name": "show_cross_promotion", "enabled": true}], "version": 1})";
    const char* other = R"({"version": 2})";
    server.Put(DocumentPath, good);
    // The listener is a temporary and is gone after this line. Only what it stored is left for the
    // rows to start from.
    ASSERT_TRUE(Fetch(*MakeListener(Store(server, server))));
    const std::string stored = *PreferencesHelper::GetString(AppSettingsListener::PreferencesKey);

    // Outlives the call to `prepare`, because a second server has to keep running until the row's
    // fetch is over.
    std::unique_ptr<HttpsTestServer> elsewhere;
    struct Row {
        const char* name;
        // Called just before the row's own fetch, not when the table is built, since most rows
        // change the same path on the one server.
        std::function<AppSettingsStore()> prepare;
        // Part of the single warning expected, which shows that the answer was refused for this
        // reason and not for another.
        const char* logged;
    };
    const Row rows[] {
        { "malformed JSON", [&] { server.Put(DocumentPath, R"({"version": 2,)"); return Store(server, server); }, "not JSON" },
        { "not an object", [&] { server.Put(DocumentPath, "[2]"); return Store(server, server); }, "not a JSON object" },
        { "a platform entry that is no object", [&] { server.Put(DocumentPath, R"({"version": 2, "android": [1]})"); return Store(server, server); },
            "\"android\" is not an object" },
        { "empty", [&] { server.Put(DocumentPath, ""); return Store(server, server); }, "empty" },
        { "404", [&] { server.Remove(DocumentPath); return Store(server, server); }, "answered 404" },
        { "a redirect", [&] {
             // The target holds a perfectly good document, so following the redirect would change
             // the version to 2.
             server.Put("/elsewhere.json", other);
             server.Redirect(DocumentPath, server.Address() + "/elsewhere.json");
             return Store(server, server);
         }, "answered 302" },
        { "a time-out", [&] {
             server.Stall(DocumentPath);
             AppSettingsStore store = Store(server, server);
             // Well below the 20 seconds RunUntil allows, so the request gives up before the test
             // does.
             store.SetTimeout(Base::TimeSpan::FromSeconds(1));
             return store;
         }, "timed out" },
        { "a body over the size limit", [&] {
             // The padding alone is as long as the limit, and the 25 characters around it take the
             // body over. It is otherwise valid JSON, so only its size can have it refused.
             server.Put(DocumentPath, R"({"version": 2, "pad": ")" + std::string(AppSettingsStore::DefaultMaxBodyBytes, 'x') + "\"}");
             return Store(server, server);
         }, "larger than 262144 bytes" },
        { "a certificate of an authority not trusted", [&] {
             // A second server with its own authority, while the client is told to trust that of
             // the first.
             elsewhere = std::make_unique<HttpsTestServer>();
             elsewhere->Put(DocumentPath, other);
             return Store(*elsewhere, server);
         }, "certificate" },
        { "a certificate for another host", [&] {
             // Here the authority is the right one, so only the host name in the certificate is
             // left to object to.
             elsewhere = std::make_unique<HttpsTestServer>(HttpsTestServer::CertificateFor::AnotherHost);
             elsewhere->Put(DocumentPath, other);
             return Store(*elsewhere, *elsewhere);
         }, "subject name" },
        { "no server at all", [&] {
             // Started only to get an address, then stopped before the fetch so that nothing
             // answers there.
             elsewhere = std::make_unique<HttpsTestServer>();
             AppSettingsStore store = Store(*elsewhere, *elsewhere);
             elsewhere.reset();
             return store;
         }, "connect" },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        updates = 0;
        // A restart: the new listener starts from what the first one stored.
        const auto listener = MakeListener(row.prepare());
        // Checked before the fetch: the value can only come from the stored settings.
        EXPECT_EQ(listener->Get<std::int32_t>("version"), 1);
        Engine::CapturingLogSink log;
        ASSERT_TRUE(Fetch(*listener));

        EXPECT_EQ(updates, 0);
        EXPECT_EQ(listener->Get<std::int32_t>("version"), 1);
        EXPECT_TRUE(AppSettingsListenerExtensions::IsUseCaseEnabled(*listener, "show_cross_promotion"));
        EXPECT_EQ(PreferencesHelper::GetString(AppSettingsListener::PreferencesKey), stored);
        // Exactly one line for each failure. As an assertion it also guards the index used below.
        ASSERT_EQ(log.Lines().size(), 1U);
        EXPECT_EQ(log.Lines()[0].level, Engine::LogLevel::Warning);
        EXPECT_NE(log.Lines()[0].message.find(row.logged), std::string::npos) << log.Lines()[0].message;
        elsewhere.reset();
    }
}

TEST_F(AppSettingsHttpsTest, AListenerThatGoesDuringAFetchHearsNothing)
{
    server.Stall(DocumentPath);
    auto listener = MakeListener(Store(server, server));
    lifecycle.Start();
    runner.RunFrames(3);
    // Makes sure the listener really goes in the middle of a fetch; had the fetch ended already,
    // the test would prove nothing.
    ASSERT_TRUE(listener->IsFetching());
    listener.reset();
    runner.RunFrames(3);
    EXPECT_EQ(updates, 0);
}
