/*
 * Runs a settings fetch as a coroutine on the engine's task runner. GetAppSettings copies the URL,
 * the parser and the store's limits into Fetch, which steps its own HTTP client once per frame
 * until the answer is done. Read then turns the answer into settings or a reason, and that decides
 * which action runs. The request and its fetches share the alive flag, the one thing a fetch still
 * looks at once the request has gone.
 */
#include "common/settings/HTTPAppSettingsRequest.h"

#include "base/UntrustedText.h"
#include "common/settings/APIVersion.h"
#include "common/settings/HTTPAppSettingsURLBuilder.h"
#include "engine/core/Log.h"
#include "engine/platform/CurlHttpClient.h"
#include "engine/tasks/NextFrame.h"
#include "engine/tasks/Task.h"

#include <optional>

namespace Korvanel::Common::Settings::Impl::Http {

namespace {

// The settings in a finished answer, or none with the reason in `problem`.
std::optional<API::AppSettings> Read(
    const Engine::HttpRequest& response, const AppSettingsJsonResponseParser& parser, std::string& problem)
{
    switch (response.GetStatus()) {
    case Engine::HttpRequest::Status::NetworkError:
        problem = response.Error();
        return std::nullopt;
    case Engine::HttpRequest::Status::HttpError:
    case Engine::HttpRequest::Status::Pending:
        problem = "the store answered " + std::to_string(response.StatusCode());
        return std::nullopt;
    case Engine::HttpRequest::Status::Success:
        break;
    }
    // A redirect is not followed: the document is where its URL says, or it is missing.
    if (response.StatusCode() < 200 || response.StatusCode() > 299) {
        // A 302 that arrives as Success fails this range test, so its body never reaches the
        // parser.
        problem = "the store answered " + std::to_string(response.StatusCode());
        return std::nullopt;
    }
    return parser.Parse(response.Body(), problem);
}

// Takes its strings, parser and actions by value: the coroutine resumes in later frames, when the
// caller's arguments and perhaps the request no longer exist.
Engine::Routine Fetch(std::string url, AppSettingsJsonResponseParser parser, Engine::CurlHttpClient::Settings client,
    Base::TimeSpan timeout, std::shared_ptr<const bool> alive, std::function<void(const API::AppSettings&)> successAction,
    std::function<void()> errorAction)
{
    Engine::CurlHttpClient http(std::move(client));
    const auto response = http.Get(url, timeout);
    while (!response->IsDone()) {
        co_await Engine::NextFrame();
        // Checked straight after each wait, because the request may have been destroyed between
        // frames.
        if (!*alive)
            co_return;
        http.AdvanceFrame();
    }
    if (!*alive)
        co_return;
    std::string problem;
    if (auto settings = Read(*response, parser, problem)) {
        // The fetch uses only its own copies, so the action may destroy the request.
        if (successAction)
            successAction(*settings);
        co_return;
    }
    Engine::Log::Warning(Base::UntrustedText::OneLine(
        "AppSettings: no settings taken from " + url + " (" + problem + "); the settings in force stay"));
    if (errorAction)
        errorAction();
}

} // namespace

// The URL is built from the parameter before the last initialiser moves it away. Members
// initialise in declaration order, so url must stay declared ahead of store.
HTTPAppSettingsRequest::HTTPAppSettingsRequest(
    App::KorvanelGamesAppNumber app, Ambient ambient, Platform platform, App::DeviceType device, AppSettingsStore store)
    : url(HTTPAppSettingsURLBuilder::Make(app, ambient, APIVersion::V1, store))
    , parser(platform, device)
    , store(std::move(store))
{
}

HTTPAppSettingsRequest::~HTTPAppSettingsRequest()
{
    *alive = false;
}

void HTTPAppSettingsRequest::GetAppSettings(
    std::function<void(const API::AppSettings&)> successAction, std::function<void()> errorAction)
{
    Engine::CurlHttpClient::Settings client;
    client.maxBodyBytes = store.MaxBodyBytes();
    client.trustedCertificates = store.TrustedCertificates();
    client.httpsOnly = true;
    client.followRedirects = false;
    Engine::Task::Run(Fetch(url, parser, std::move(client), store.Timeout(), alive, std::move(successAction),
        std::move(errorAction)));
}

} // namespace Korvanel::Common::Settings::Impl::Http
