/*
 * Runs HTTP GET requests on libcurl's multi interface without blocking the caller. Get checks the
 * URL, sets up a Transfer and returns its request at once; AdvanceFrame must then be called
 * repeatedly to move the data and finish what has ended. Collect gathers the body while libcurl
 * runs, and Finish turns the outcome into the request's status. A request that cannot start comes
 * back already finished with an error, and the destructor finishes those still running.
 */
#include "engine/platform/CurlHttpClient.h"

#include "engine/core/Log.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <string>

namespace Engine {

// Belongs to one running request. libcurl keeps raw pointers to this object and its error buffer,
// so it must stay at one address until the easy handle is cleaned up; the handle is not freed by
// the struct itself.
struct CurlHttpClient::Transfer {
    CURL* easy = nullptr;
    std::shared_ptr<HttpRequest> request;
    std::string body;
    std::size_t maxBodyBytes = 0;
    bool tooLarge = false;
    char error[CURL_ERROR_SIZE] = {};
};

namespace {

CURLM* Multi(void* handle)
{
    return static_cast<CURLM*>(handle);
}

bool IsWebUrl(std::string_view url, bool httpsOnly)
{
    std::string start(url.substr(0, 8));
    std::transform(start.begin(), start.end(), start.begin(), [](unsigned char c) { return std::tolower(c); });
    return (!httpsOnly && start.starts_with("http://")) || start.starts_with("https://");
}

} // namespace

// libcurl calls this for each piece of the body, so the limit applies to the running total: with a
// limit of 100 and 90 bytes held, 10 more are accepted and 11 end the transfer.
std::size_t CurlHttpClient::Collect(char* data, std::size_t size, std::size_t count, void* user)
{
    auto& transfer = *static_cast<CurlHttpClient::Transfer*>(user);
    const std::size_t bytes = size * count;
    if (transfer.body.size() + bytes > transfer.maxBodyBytes) {
        transfer.tooLarge = true;
        return 0; // ends the transfer with a write error
    }
    transfer.body.append(data, bytes);
    return bytes;
}

CurlHttpClient::CurlHttpClient(std::size_t maxBodyBytes)
    : CurlHttpClient(Settings { maxBodyBytes, {}, false, true })
{
}

CurlHttpClient::CurlHttpClient(Settings settings)
    : settings(std::move(settings))
{
    // A static local, so libcurl is initialised once per process and later clients reuse the
    // result.
    static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
    if (initialised != CURLE_OK) {
        Log::Error(std::string("Http: libcurl could not start: ") + curl_easy_strerror(initialised));
        return;
    }
    multi = curl_multi_init();
    if (multi == nullptr)
        Log::Error("Http: libcurl could not start a transfer set");
}

CurlHttpClient::~CurlHttpClient()
{
    for (auto& transfer : transfers) {
        // The handle must leave the set before it is cleaned up, and the set itself goes last.
        // Finishing the request keeps its holder from waiting for an answer that will not come.
        curl_multi_remove_handle(Multi(multi), transfer->easy);
        curl_easy_cleanup(transfer->easy);
        transfer->request->Finish(HttpRequest::Status::NetworkError, 0, {}, "cancelled: the HTTP client was closed");
    }
    if (multi != nullptr)
        curl_multi_cleanup(Multi(multi));
}

std::shared_ptr<HttpRequest> CurlHttpClient::Get(std::string_view url, Base::TimeSpan timeout)
{
    auto request = std::make_shared<HttpRequest>(std::string(url));
    // Only web addresses: a file:// or other scheme must not reach local files or services.
    if (!IsWebUrl(url, settings.httpsOnly)) {
        request->Finish(HttpRequest::Status::NetworkError, 0, {},
            settings.httpsOnly ? "not an https URL" : "not an http or https URL");
        return request;
    }
    if (multi == nullptr) {
        request->Finish(HttpRequest::Status::NetworkError, 0, {}, "libcurl is not available");
        return request;
    }
    auto transfer = std::make_unique<Transfer>();
    transfer->request = request;
    transfer->maxBodyBytes = settings.maxBodyBytes;
    transfer->easy = curl_easy_init();
    if (transfer->easy == nullptr) {
        request->Finish(HttpRequest::Status::NetworkError, 0, {}, "libcurl could not make a transfer");
        return request;
    }
    // At least 1, because libcurl reads 0 as no time limit for the transfer; a zero or negative
    // timeout therefore expires almost at once.
    const long milliseconds = std::max<long>(1, static_cast<long>(timeout.TotalMilliseconds()));
    CURL* easy = transfer->easy;
    curl_easy_setopt(easy, CURLOPT_URL, request->Url().c_str());
    curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    const char* protocols = settings.httpsOnly ? "https" : "http,https";
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, protocols);
    // Holds redirects to the same schemes, so an https-only client does not follow one to plain
    // http.
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, protocols);
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, settings.followRedirects ? 1L : 0L);
    // Matters only when redirects are followed; a sixth one fails the transfer.
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    // 2 demands that the certificate match the host name, beyond being validly signed.
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!settings.trustedCertificates.empty()) {
        curl_easy_setopt(easy, CURLOPT_CAINFO, settings.trustedCertificates.c_str());
        // Only these: the system's folder of certificates would otherwise be trusted too.
        curl_easy_setopt(easy, CURLOPT_CAPATH, nullptr);
    }
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, milliseconds);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, milliseconds);
    // Keeps libcurl from using signals for timeouts, which would disturb other threads.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(easy, CURLOPT_USERAGENT, "Quillory");
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Collect);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->error);
    // Lets AdvanceFrame get from a finished easy handle back to its Transfer.
    curl_easy_setopt(easy, CURLOPT_PRIVATE, transfer.get());
    const CURLMcode added = curl_multi_add_handle(Multi(multi), easy);
    // The transfer is not in the list yet, so its easy handle has to be released here.
    if (added != CURLM_OK) {
        curl_easy_cleanup(easy);
        request->Finish(HttpRequest::Status::NetworkError, 0, {}, curl_multi_strerror(added));
        return request;
    }
    // Moves only the owning pointer; the Transfer that libcurl points to stays where it is.
    transfers.push_back(std::move(transfer));
    return request;
}

void CurlHttpClient::AdvanceFrame()
{
    if (transfers.empty())
        return;
    int running = 0;
    // Does what can be done now and returns without waiting for the network. Even after an error,
    // the finished transfers below are still collected.
    const CURLMcode performed = curl_multi_perform(Multi(multi), &running);
    if (performed != CURLM_OK)
        Log::Error(std::string("Http: libcurl failed to advance its transfers: ") + curl_multi_strerror(performed));
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(Multi(multi), &queued)) {
        if (message->msg != CURLMSG_DONE)
            continue;
        Transfer* done = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &done);
        // Copied out because the message is no longer valid once its handle is removed from the
        // set.
        const int code = message->data.result;
        const auto it = std::find_if(
            transfers.begin(), transfers.end(), [done](const auto& transfer) { return transfer.get() == done; });
        if (it == transfers.end())
            continue;
        // Must come before the cleanup, as Finish still reads the response code from the easy
        // handle.
        Finish(**it, code);
        curl_multi_remove_handle(Multi(multi), (*it)->easy);
        curl_easy_cleanup((*it)->easy);
        transfers.erase(it);
    }
}

void CurlHttpClient::Finish(Transfer& transfer, int code)
{
    HttpRequest& request = *transfer.request;
    if (code != CURLE_OK) {
        // The size limit is named first because libcurl itself would only report a failed write.
        // Next comes the detailed text in the buffer, then the general text for the code.
        std::string error = transfer.tooLarge ? "the response is larger than " + std::to_string(settings.maxBodyBytes) + " bytes"
            : transfer.error[0] != '\0'   ? std::string(transfer.error)
                                          : std::string(curl_easy_strerror(static_cast<CURLcode>(code)));
        request.Finish(HttpRequest::Status::NetworkError, 0, {}, std::move(error));
        return;
    }
    long status = 0;
    curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &status);
    // An HTTP error still carries its status and body, so a 404 page can be read. Anything below
    // 400 counts as success, including a 302 when redirects are not followed.
    request.Finish(status >= 400 ? HttpRequest::Status::HttpError : HttpRequest::Status::Success, status,
        std::move(transfer.body));
}

} // namespace Engine
