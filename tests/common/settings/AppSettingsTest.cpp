// The settings' readers, the store's address and the listener's fetch rules, without a
// network (the fetches themselves are in AppSettingsHttpsTest).

#include "base/Exceptions.h"
#include "common/settings/AppSettingsListener.h"
#include "common/settings/AppSettingsListenerExtensions.h"
#include "common/settings/HTTPAppSettingsURLBuilder.h"
#include "common/utils/PreferencesHelper.h"
#include "engine/platform/Json.h"
#include "common/settings/FakeLifecycle.h"
#include "support/ScopedPlatform.h"

#include <gtest/gtest.h>

using Engine::JsonValue;
using Korvanel::Common::App::KorvanelGamesAppNumber;
using Korvanel::Common::Settings::API::AppSettings;
using Korvanel::Common::Settings::API::IAppSettingsListener;
using Korvanel::Common::Settings::API::IAppSettingsRequest;
using Korvanel::Common::Settings::API::IAppSettingsRequestFactory;
using Korvanel::Common::Settings::Impl::AppSettingsListener;
using Korvanel::Common::Settings::Impl::AppSettingsListenerExtensions;
using namespace Korvanel::Common::Settings::Impl::Http;

namespace {

// The text has to be a JSON object. The result is a copy, made before the parsed value it comes
// from goes away.
AppSettings Parse(std::string_view json)
{
    return *Engine::Json::Deserialize(json)->AsObject();
}

// Settings that never change, for testing the readers alone: Get, inherited from the interface,
// and the extensions need no more than CurrentSettings. The event is there for the interface and
// is not raised.
class FixedSettings final : public IAppSettingsListener {
public:
    explicit FixedSettings(std::string_view json)
        : settings(Parse(json))
    {
    }
    Base::Event<>& SettingsUpdated() override { return updated; }
    [[nodiscard]] const AppSettings& CurrentSettings() const override { return settings; }

private:
    AppSettings settings;
    Base::Event<> updated;
};

// Requests that only count and keep their actions, for a test to answer.
struct Answers {
    int made = 0;
    // Each new request overwrites both actions, so a test can answer only the latest one.
    std::function<void(const AppSettings&)> success;
    std::function<void()> failure;
};

// Never answers by itself. The fetch stays open until the test calls one of the kept actions,
// which makes the moments between request and answer testable.
class KeptRequest final : public IAppSettingsRequest {
public:
    explicit KeptRequest(Answers& answers)
        : answers(&answers)
    {
    }
    void GetAppSettings(std::function<void(const AppSettings&)> successAction, std::function<void()> errorAction) override
    {
        answers->success = std::move(successAction);
        answers->failure = std::move(errorAction);
    }

private:
    // Not owned: the test's Answers must outlive the requests and the factory that point to it.
    Answers* answers;
};

class KeptRequestFactory final : public IAppSettingsRequestFactory {
public:
    explicit KeptRequestFactory(Answers& answers)
        : answers(&answers)
    {
    }
    std::unique_ptr<IAppSettingsRequest> MakeAppSettingsRequest() override
    {
        // Counts requests made by the factory, whether or not GetAppSettings is then called on
        // them.
        ++answers->made;
        return std::make_unique<KeptRequest>(*answers);
    }

private:
    Answers* answers;
};

} // namespace

TEST(AppSettingsListenerExtensions, UseCasesAreOnOnlyWhenEnabledIsTheBooleanTrue)
{
    // Near misses for "enabled": the number 1, the text "true" and no entry at all. "twice" comes
    // first as false and then as true, and the first one decides. Names are matched by case, so
    // "On" is not "on".
    const FixedSettings settings(R"({"use_cases": [
        {"name": "on", "enabled": true}, {"name": "off", "enabled": false}, {"name": "one", "enabled": 1},
        {"name": "text", "enabled": "true"}, {"name": "bare"}, {"name": "twice", "enabled": false},
        {"name": "twice", "enabled": true}]})");
    const std::vector<std::pair<const char*, bool>> cases { { "on", true }, { "off", false }, { "one", false },
        { "text", false }, { "bare", false }, { "twice", false }, { "On", false }, { "missing", false } };
    for (const auto& [name, enabled] : cases)
        EXPECT_EQ(AppSettingsListenerExtensions::IsUseCaseEnabled(settings, name), enabled) << name;
    // "bare" is found but counts as off, whereas "missing" is not found at all.
    ASSERT_NE(AppSettingsListenerExtensions::GetUseCase(settings, "bare"), nullptr);
    EXPECT_EQ(AppSettingsListenerExtensions::GetUseCase(settings, "missing"), nullptr);

    // In the last of these a valid "on" comes before the stray 3 and is still not found: one entry
    // that is no object spoils the whole list.
    for (const char* malformed : { R"({})", R"({"use_cases": {"name": "on", "enabled": true}})",
             R"({"use_cases": [{"name": "on", "enabled": true}, 3]})" }) {
        // The settings are a temporary, so a pointer into them would be good only within this
        // statement. It is compared with null here and not kept.
        EXPECT_EQ(AppSettingsListenerExtensions::GetUseCase(FixedSettings(malformed), "on"), nullptr) << malformed;
        EXPECT_FALSE(AppSettingsListenerExtensions::IsUseCaseEnabled(FixedSettings(malformed), "on")) << malformed;
    }
}

TEST(AppSettingsListenerExtensions, ProductIdsAreAListOfTextsOrNothing)
{
    EXPECT_EQ(AppSettingsListenerExtensions::GetProductsIds(FixedSettings(R"({"products_ids": ["a", "b"]})")),
        (std::vector<std::string> { "a", "b" }));
    // A single entry of another type empties the result: ["a", 2] gives nothing, not just "a".
    for (const char* other : { R"({})", R"({"products_ids": "a"})", R"({"products_ids": ["a", 2]})" })
        EXPECT_TRUE(AppSettingsListenerExtensions::GetProductsIds(FixedSettings(other)).empty()) << other;
}

TEST(AppSettingsListener, GetGivesTheValueOfItsTypeOrTheDefault)
{
    const FixedSettings settings(
        R"({"text": "hi", "flag": true, "count": 3, "half": 2.5, "big": 3000000000, "none": null, "list": [1], "map": {"a": 1}})");
    EXPECT_EQ(settings.Get<std::string>("text"), "hi");
    // Values are not converted. The number 3 read as text gives the empty default, not "3".
    EXPECT_EQ(settings.Get<std::string>("count"), "");
    EXPECT_EQ(settings.Get<std::string>("none"), "");
    EXPECT_TRUE(settings.Get<bool>("flag"));
    EXPECT_FALSE(settings.Get<bool>("text"));
    EXPECT_EQ(settings.Get<std::int32_t>("count"), 3);
    // Not cut down to 2: a number with a fraction is no integer here, so the default 0 comes back.
    EXPECT_EQ(settings.Get<std::int32_t>("half"), 0);
    // 3000000000 is above 2147483647, the largest 32-bit value, and gives 0 instead of wrapping
    // round. The 64-bit read below gets it whole.
    EXPECT_EQ(settings.Get<std::int32_t>("big"), 0);
    EXPECT_EQ(settings.Get<std::int64_t>("big"), 3000000000);
    EXPECT_EQ(settings.Get<double>("half"), 2.5);
    EXPECT_EQ(settings.Get<double>("missing"), 0.0);
    EXPECT_EQ(settings.Get<JsonValue::Array>("list").size(), 1U);
    EXPECT_TRUE(settings.Get<JsonValue::Array>("map").empty());
    EXPECT_NE(settings.Get<JsonValue::Object>("map").find("a"), nullptr);
}

TEST(HTTPAppSettingsURLBuilder, BuildsThePathOnTheStore)
{
    // Without a store argument the default address and folder are used. After them come app,
    // ambient, "settings" and version, in that order.
    EXPECT_EQ(HTTPAppSettingsURLBuilder::Make(KorvanelGamesAppNumber::Ulmira, Ambient::Staging, APIVersion::V1),
        "https://settings.example.com/korvanelgames/ulmira/staging/settings/v1/app_settings.json");
    EXPECT_EQ(HTTPAppSettingsURLBuilder::Make(
                  KorvanelGamesAppNumber::Quillory, Ambient::Live, APIVersion::V1, AppSettingsStore("https://127.0.0.1:8443", "tour")),
        "https://127.0.0.1:8443/tour/quillory/live/settings/v1/app_settings.json");
    // Two named apps that have no folder, and a number that stands for none. All must throw, so
    // that no address is built for an app without settings.
    for (auto app : { KorvanelGamesAppNumber::Vesko, KorvanelGamesAppNumber::Mobrack, KorvanelGamesAppNumber { 99 } }) {
        try {
            (void)HTTPAppSettingsURLBuilder::GetAppFolder(app);
            ADD_FAILURE() << "no folder expected for " << static_cast<int>(app);
        } catch (const Base::InvalidOperationException& e) {
            EXPECT_STREQ(e.what(), "");
        }
    }
    EXPECT_THROW((void)HTTPAppSettingsURLBuilder::GetAmbientFolder(Ambient { 7 }), Base::InvalidOperationException);
    // The number 1 is not the value of V1: V1 builds a path above, while 1 is refused.
    EXPECT_THROW((void)HTTPAppSettingsURLBuilder::GetAPIVersionFolder(APIVersion { 1 }), Base::InvalidOperationException);
}

TEST(AppSettingsStore, TakesAnHttpsHostAndOneFolderOnly)
{
    EXPECT_NO_THROW(AppSettingsStore("https://settings.example.com", "korvanelgames"));
    // 65535 is the highest port there is, and the folder shows the punctuation that is allowed:
    // dash, underscore and dot.
    EXPECT_NO_THROW(AppSettingsStore("https://127.0.0.1:65535", "a-b_c.d"));
    for (const char* address : { "http://settings.example.com", "HTTPS://x.example", "https://", "https://a.example/",
             "https://a.example/evil", "https://user@a.example", "https://a.example?x", "https://a.example#x",
             "https://a.example:0", "https://a.example:70000", "https://a.example:8x", "https://a.example:",
             "https://.a.example", "https://a..example", "https://a.example\n", "file:///etc" })
        EXPECT_THROW(AppSettingsStore(address, "f"), Base::InvalidOperationException) << address;
    // The folder has to be one plain path segment. Dots alone would move up or stay in the path,
    // and "%2e%2e" is ".." in escaped form.
    for (const char* folder : { "", ".", "..", "a/b", "a?b", "%2e%2e", "a b" })
        EXPECT_THROW(AppSettingsStore("https://a.example", folder), Base::InvalidOperationException) << folder;
}

TEST(AppSettingsListener, FetchesOnStartAndResumeOneAtATime)
{
    Engine::Testing::ScopedPlatform platform;
    Quillory::Testing::FakeLifecycle lifecycle;
    Answers answers;
    AppSettingsListener listener(&lifecycle, std::make_unique<KeptRequestFactory>(answers));
    int updates = 0;
    (void)listener.SettingsUpdated().Subscribe([&](const void* sender, const Base::EventArgs&) {
        EXPECT_EQ(sender, &listener);
        ++updates;
    });
    // Making a listener fetches nothing; it waits for the lifecycle.
    EXPECT_EQ(answers.made, 0);

    lifecycle.Start();
    // Comes while the first request is still unanswered, so it makes no second one and the count
    // stays at 1.
    lifecycle.Resume();
    EXPECT_EQ(answers.made, 1);
    EXPECT_TRUE(listener.IsFetching());
    // Answering works straight away, without frames: the fetch is over, the value readable and the
    // update announced when this call returns.
    answers.success(Parse(R"({"a": 1})"));
    EXPECT_FALSE(listener.IsFetching());
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(listener.Get<std::int32_t>("a"), 1);
    // Stored as compact JSON, without the space of the text that was parsed.
    EXPECT_EQ(Korvanel::Common::Utils::PreferencesHelper::GetString(AppSettingsListener::PreferencesKey), R"({"a":1})");

    // With the first fetch answered, the next resume is free to make another.
    lifecycle.Resume();
    EXPECT_EQ(answers.made, 2);
    // A failure ends the fetch as well, so later ones are not blocked, but it announces nothing
    // and keeps the value 1.
    answers.failure();
    EXPECT_FALSE(listener.IsFetching());
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(listener.Get<std::int32_t>("a"), 1);
}

TEST(AppSettingsListener, StartsFromTheStoredSettingsAndRefusesMissingParts)
{
    Engine::Testing::ScopedPlatform platform;
    Quillory::Testing::FakeLifecycle lifecycle;
    Answers answers;
    // "[1]" is valid JSON but not an object, and the last is not JSON at all. Neither stops the
    // listener from being made; it starts empty, so "a" reads as 0.
    for (const auto& [stored, value] : std::vector<std::pair<const char*, int>> {
             { R"({"a": 2})", 2 }, { "[1]", 0 }, { "not json", 0 } }) {
        // Has to come before the listener is made, which reads the stored text on construction.
        Korvanel::Common::Utils::PreferencesHelper::SetString(AppSettingsListener::PreferencesKey, stored);
        const AppSettingsListener listener(&lifecycle, std::make_unique<KeptRequestFactory>(answers));
        EXPECT_EQ(listener.Get<std::int32_t>("a"), value) << stored;
    }

    try {
        // Both parts are required, and the exception names the one that is missing. If the
        // constructor does not throw, the line after it fails the test.
        AppSettingsListener(nullptr, std::make_unique<KeptRequestFactory>(answers));
        ADD_FAILURE();
    } catch (const Base::ArgumentNullException& e) {
        EXPECT_EQ(e.ParamName(), "lifecycleManager");
    }
    try {
        AppSettingsListener(&lifecycle, nullptr);
        ADD_FAILURE();
    } catch (const Base::ArgumentNullException& e) {
        EXPECT_EQ(e.ParamName(), "appSettingsRequestFactory");
    }
}
