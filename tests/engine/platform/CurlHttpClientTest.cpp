/*
 * Drives the curl-based HTTP client against a small server on the loopback address. The client
 * makes progress only inside AdvanceFrame and the server is given its time by Serve, so a test has
 * to alternate the two, which RunUntilDone does until its requests are done or a deadline passes.
 * Tests set up answers or stalls first, start requests with Get, and then read status, body and
 * error from the shared request objects. Refused addresses and a closed client need no such loop,
 * because their requests are already done when they are looked at.
 */
#include "engine/platform/CurlHttpClient.h"

#include "support/LocalHttpServer.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <chrono>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

using Base::TimeSpan;
using Engine::CurlHttpClient;
using Engine::HttpRequest;
using Engine::LocalHttpServer;
using Status = Engine::HttpRequest::Status;
using namespace std::chrono_literals;

namespace {

// Polls the client once per "frame" and lets the server work in between, until every
// request is done; false when the deadline passes first.
bool RunUntilDone(CurlHttpClient& client, LocalHttpServer& server,
    const std::vector<std::shared_ptr<HttpRequest>>& requests, std::chrono::seconds limit = 20s)
{
    // The steady clock does not jump when the system time is set, so the limit measures real
    // waiting.
    const auto deadline = std::chrono::steady_clock::now() + limit;
    const auto allDone = [&] {
        return std::all_of(requests.begin(), requests.end(), [](const auto& r) { return r->IsDone(); });
    };
    while (!allDone()) {
        // Checked in every round, so a request that never ends fails the caller's ASSERT_TRUE
        // instead of hanging the whole test run.
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        client.AdvanceFrame();
        server.Serve(5ms);
    }
    return true;
}

// A port on 127.0.0.1 that nothing listens on.
int ClosedPort()
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    // The port stays 0 from the value initialisation, which asks the kernel for an unused port at
    // bind; getsockname then reads back the one it chose.
    sockaddr_in address {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(fd);
    // The socket was bound but never set to listen, and closing it gives the port up, so a
    // connection attempt is refused. The number is stored in network byte order and has to be
    // converted before it goes into a URL.
    return ntohs(address.sin_port);
}

} // namespace

TEST(CurlHttpClient, ReturnsTheBodyAndMovesOnlyWhenPolled)
{
    LocalHttpServer server;
    server.Answer("/settings/v1/app_settings.json", 200, R"({"use_cases":[]})");
    CurlHttpClient client;
    const auto request = client.Get(server.Url("/settings/v1/app_settings.json"), TimeSpan::FromSeconds(30));
    EXPECT_FALSE(request->IsDone());

    // Without polls nothing is sent.
    for (int frame = 0; frame < 20; ++frame)
        server.Serve(5ms);
    // Twenty rounds of 5 ms give the server about 100 ms in which a request sent too early would
    // have shown up.
    EXPECT_TRUE(server.Requests().empty());
    EXPECT_FALSE(request->IsDone());
    EXPECT_EQ(client.PendingCount(), 1U);

    ASSERT_TRUE(RunUntilDone(client, server, { request }));
    EXPECT_EQ(request->GetStatus(), Status::Success);
    EXPECT_EQ(request->StatusCode(), 200);
    EXPECT_EQ(request->Body(), R"({"use_cases":[]})");
    EXPECT_EQ(request->Error(), "");
    ASSERT_EQ(server.Requests().size(), 1U);
    EXPECT_EQ(server.Requests()[0], "GET /settings/v1/app_settings.json HTTP/1.1");
    // A finished request leaves the pending count, while the shared pointer held here keeps its
    // results readable.
    EXPECT_EQ(client.PendingCount(), 0U);
}

TEST(CurlHttpClient, ReportsHttpErrorStatusesWithTheirBody)
{
    LocalHttpServer server;
    server.Answer("/gone", 404, "no such file");
    server.Answer("/broken", 500, "server fault");
    server.Answer("/empty", 204, "");
    CurlHttpClient client;
    const auto gone = client.Get(server.Url("/gone"), TimeSpan::FromSeconds(30));
    const auto broken = client.Get(server.Url("/broken"), TimeSpan::FromSeconds(30));
    const auto empty = client.Get(server.Url("/empty"), TimeSpan::FromSeconds(30));
    ASSERT_TRUE(RunUntilDone(client, server, { gone, broken, empty }));
    // An error status is still a complete answer: code and body are kept, and GetStatus is what
    // sets it apart from a success.
    EXPECT_EQ(gone->GetStatus(), Status::HttpError);
    EXPECT_EQ(gone->StatusCode(), 404);
    EXPECT_EQ(gone->Body(), "no such file");
    EXPECT_EQ(broken->GetStatus(), Status::HttpError);
    EXPECT_EQ(broken->StatusCode(), 500);
    // A 204 carries no body and still counts as a success, so an empty body alone is no sign of
    // failure.
    EXPECT_EQ(empty->GetStatus(), Status::Success);
    EXPECT_EQ(empty->StatusCode(), 204);
    EXPECT_EQ(empty->Body(), "");
}

TEST(CurlHttpClient, ReportsNetworkErrors)
{
    LocalHttpServer server;
    server.Stall("/slow");
    server.Answer("/large", 200, std::string(100, 'x'));
    // The limit is 64 bytes of body, which the 100 bytes of /large exceed.
    CurlHttpClient client(64);

    // The 30 second timeouts are longer than the 20 seconds RunUntilDone allows, so refused and
    // large pass only by ending for their own reason. The 300 ms timeout of slow is the only one
    // that can run out.
    const auto refused = client.Get("http://127.0.0.1:" + std::to_string(ClosedPort()) + "/", TimeSpan::FromSeconds(30));
    const auto started = std::chrono::steady_clock::now();
    const auto slow = client.Get(server.Url("/slow"), TimeSpan::FromMilliseconds(300));
    const auto large = client.Get(server.Url("/large"), TimeSpan::FromSeconds(30));
    ASSERT_TRUE(RunUntilDone(client, server, { refused, slow, large }));

    EXPECT_EQ(refused->GetStatus(), Status::NetworkError);
    EXPECT_NE(refused->Error(), "");
    // No answer came, so there is no HTTP code to report and the value is 0.
    EXPECT_EQ(refused->StatusCode(), 0);
    EXPECT_EQ(slow->GetStatus(), Status::NetworkError);
    EXPECT_NE(slow->Error().find("timed out"), std::string::npos) << slow->Error();
    EXPECT_GE(std::chrono::steady_clock::now() - started, 300ms);
    EXPECT_EQ(large->GetStatus(), Status::NetworkError);
    EXPECT_NE(large->Error().find("larger than 64 bytes"), std::string::npos) << large->Error();
    // Whatever arrived before the limit was hit is dropped, so a caller is not handed a cut-off
    // body.
    EXPECT_EQ(large->Body(), "");
}

TEST(CurlHttpClient, RefusesAddressesThatAreNotWebUrls)
{
    CurlHttpClient client;
    for (const char* url : { "file:///etc/passwd", "ftp://127.0.0.1/", "gopher://127.0.0.1/", "not a url", "" }) {
        SCOPED_TRACE(url);
        const auto request = client.Get(url, TimeSpan::FromSeconds(1));
        // Checked without a single poll: the refusal happens inside Get, which still returns a
        // request object, so callers handle it like other failures.
        EXPECT_TRUE(request->IsDone());
        EXPECT_EQ(request->GetStatus(), Status::NetworkError);
        EXPECT_EQ(request->Url(), url);
    }
    EXPECT_EQ(client.PendingCount(), 0U);
}

TEST(CurlHttpClient, AnHttpsOnlyClientSendsNothingOverPlainHttp)
{
    LocalHttpServer server;
    server.Answer("/settings.json", 200, "{}");
    CurlHttpClient::Settings settings;
    settings.httpsOnly = true;
    CurlHttpClient client(settings);
    const auto request = client.Get(server.Url("/settings.json"), TimeSpan::FromSeconds(1));
    ASSERT_TRUE(request->IsDone());
    EXPECT_EQ(request->GetStatus(), Status::NetworkError);
    EXPECT_EQ(request->Error(), "not an https URL");
    // Gives the server 50 ms to notice a stray connection; without this the empty list below would
    // prove nothing.
    server.Serve(50ms);
    EXPECT_TRUE(server.Requests().empty());
}

TEST(CurlHttpClient, ClosingTheClientEndsWhatIsStillRunning)
{
    LocalHttpServer server;
    server.Stall("/slow");
    // Declared outside the block so that it outlives the client and can be examined after the
    // client is destroyed.
    std::shared_ptr<HttpRequest> request;
    {
        CurlHttpClient client;
        request = client.Get(server.Url("/slow"), TimeSpan::FromSeconds(30));
        // One poll lets the transfer begin, so the client is destroyed with work under way and not
        // just with a queued request.
        client.AdvanceFrame();
    }
    // Closing the client completes the request with an error; code still waiting on IsDone would
    // otherwise wait forever.
    ASSERT_TRUE(request->IsDone());
    EXPECT_EQ(request->GetStatus(), Status::NetworkError);
    EXPECT_NE(request->Error().find("cancelled"), std::string::npos);
}
