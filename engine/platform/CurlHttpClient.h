#pragma once

#include "engine/core/IFrameService.h"
#include "engine/platform/IHttpClient.h"

#include <cstddef>
#include <filesystem>
#include <memory>
#include <vector>

namespace Engine {

// HTTP GET through libcurl's multi interface, without threads of our own: the transfers
// move only inside AdvanceFrame(), which the frame loop calls once per frame and which never waits.
// Only http and https URLs are taken (redirects included), and certificates and host names
// are checked.
class CurlHttpClient final : public IHttpClient, public IFrameService {
public:
    // Bodies larger than this end the request as a network error.
    static constexpr std::size_t DefaultMaxBodyBytes = 16 * 1024 * 1024;

    struct Settings {
        // Bodies larger than this end the request as a network error.
        std::size_t maxBodyBytes = DefaultMaxBodyBytes;
        // The certificates to trust instead of the system's (a PEM file), for a server of
        // one's own; empty trusts the system's.
        std::filesystem::path trustedCertificates;
        // Refuses http URLs (and redirects to them).
        bool httpsOnly = false;
        // Off: a redirect is not followed but answered as it came (its 3xx status).
        bool followRedirects = true;
    };

    explicit CurlHttpClient(std::size_t maxBodyBytes = DefaultMaxBodyBytes);
    explicit CurlHttpClient(Settings settings);
    // Requests still running end as network errors.
    ~CurlHttpClient() override;
    CurlHttpClient(const CurlHttpClient&) = delete;
    CurlHttpClient& operator=(const CurlHttpClient&) = delete;

    std::shared_ptr<HttpRequest> Get(std::string_view url, Base::TimeSpan timeout) override;

    // Advances every transfer as far as it can go without waiting and finishes the requests
    // that are done; registered with the world, it runs once per frame.
    void AdvanceFrame() override;
    // Transfers in flight keep an idle window loop running.
    [[nodiscard]] bool NeedsFrames() const override { return !transfers.empty(); }
    [[nodiscard]] std::size_t PendingCount() const { return transfers.size(); }

private:
    struct Transfer;
    // libcurl's write callback: appends to the transfer's body within the size limit.
    static std::size_t Collect(char* data, std::size_t size, std::size_t count, void* transfer);
    void Finish(Transfer& transfer, int code);

    void* multi = nullptr;
    Settings settings;
    std::vector<std::unique_ptr<Transfer>> transfers;
};

} // namespace Engine
