#pragma once

#include <chrono>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// A tiny HTTP server on 127.0.0.1 for tests, in the test's own thread: it does its work
// only inside Serve(), so a test alternates client polls and Serve calls. Each connection
// gets one answer and is closed. Unknown paths answer 404.
class LocalHttpServer {
public:
    LocalHttpServer();
    ~LocalHttpServer();
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    [[nodiscard]] int Port() const { return port; }
    // "http://127.0.0.1:<port><path>".
    [[nodiscard]] std::string Url(std::string_view path) const;

    void Answer(const std::string& path, int status, std::string body);
    // Reads the request at `path` and never answers it.
    void Stall(const std::string& path);

    // Accepts, reads and answers whatever is ready, waiting up to `wait` for activity.
    void Serve(std::chrono::milliseconds wait);

    // The request lines seen so far ("GET /settings.json HTTP/1.1").
    [[nodiscard]] const std::vector<std::string>& Requests() const { return requests; }

private:
    struct Route {
        int status;
        std::string body;
        bool stall;
    };
    struct Connection {
        int fd;
        std::string received;
        bool answered;
    };

    void Handle(Connection& connection);

    int listener = -1;
    int port = 0;
    std::map<std::string, Route> routes;
    std::vector<Connection> connections;
    std::vector<std::string> requests;
};

} // namespace Engine
