/*
 * Serves HTTP from non-blocking sockets, one round for each call of Serve. A round waits for
 * activity, accepts new clients, gathers their bytes in received and passes them to Handle, which
 * answers from routes once the request head is complete. An answered client is closed and then
 * dropped from connections, while a stalled one stays there until the destructor closes it.
 */
#include "support/LocalHttpServer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>

namespace Engine {

LocalHttpServer::LocalHttpServer()
{
    listener = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    sockaddr_in address {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free port; getsockname below writes the chosen one back into
    // address.
    address.sin_port = 0;
    socklen_t length = sizeof address;
    if (listener < 0 || ::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0
        || ::listen(listener, 16) != 0 || ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        throw std::runtime_error("LocalHttpServer: cannot listen on 127.0.0.1");
    port = ntohs(address.sin_port);
}

LocalHttpServer::~LocalHttpServer()
{
    for (const Connection& connection : connections)
        ::close(connection.fd);
    ::close(listener);
}

std::string LocalHttpServer::Url(std::string_view path) const
{
    return "http://127.0.0.1:" + std::to_string(port) + std::string(path);
}

void LocalHttpServer::Answer(const std::string& path, int status, std::string body)
{
    routes[path] = Route { status, std::move(body), false };
}

void LocalHttpServer::Stall(const std::string& path)
{
    routes[path] = Route { 0, {}, true };
}

void LocalHttpServer::Serve(std::chrono::milliseconds wait)
{
    std::vector<pollfd> watched { pollfd { listener, POLLIN, 0 } };
    // An answered connection still in the list is a stalled one; asking for no events keeps its
    // further bytes from ending the wait.
    for (const Connection& connection : connections)
        watched.push_back(pollfd { connection.fd, static_cast<short>(connection.answered ? 0 : POLLIN), 0 });
    if (::poll(watched.data(), watched.size(), static_cast<int>(wait.count())) <= 0)
        return;
    // The listener does not block, so accept4 fails once no client is waiting and the loop ends.
    // Clients accepted here are already read in this same round.
    for (int fd; (fd = ::accept4(listener, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC)) >= 0;)
        connections.push_back(Connection { fd, {}, false });
    for (Connection& connection : connections) {
        char buffer[4096];
        ssize_t n = 0;
        // The answered test must come first: after an answer Handle has set fd to -1, and there is
        // nothing more to read.
        while (!connection.answered && (n = ::read(connection.fd, buffer, sizeof buffer)) > 0) {
            connection.received.append(buffer, static_cast<std::size_t>(n));
            Handle(connection);
        }
    }
    // Closed connections are erased only after the loop, since erasing inside it would upset the
    // iteration.
    std::erase_if(connections, [](const Connection& connection) { return connection.fd < 0; });
}

void LocalHttpServer::Handle(Connection& connection)
{
    // The head ends at the first blank line; until then the bytes stay in received and a later
    // read adds to them.
    if (connection.received.find("\r\n\r\n") == std::string::npos)
        return;
    const std::string line = connection.received.substr(0, connection.received.find("\r\n"));
    requests.push_back(line);
    connection.answered = true;
    // In "GET /settings.json HTTP/1.1" the first space is at 3, so start is 4; the next is at 18,
    // which gives the 14 characters of "/settings.json".
    const std::size_t start = line.find(' ') + 1;
    const std::string path = line.substr(start, line.find(' ', start) - start);
    const auto route = routes.find(path);
    // The request is already recorded and marked answered, and the socket stays open, so the
    // client goes on waiting.
    if (route != routes.end() && route->second.stall)
        return;
    const int status = route != routes.end() ? route->second.status : 404;
    const std::string body = route != routes.end() ? route->second.body : "not found";
    const std::string response = "HTTP/1.1 " + std::to_string(status) + " Status\r\nContent-Type: text/plain\r\n"
        + "Content-Length: " + std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
    // Small answers fit the socket's buffer at once; the blocking mode makes sure of it.
    ::fcntl(connection.fd, F_SETFL, 0);
    std::size_t written = 0;
    // A write may take only part of the data, so the loop goes on from written; an error gives up
    // on the rest.
    while (written < response.size()) {
        const ssize_t n = ::write(connection.fd, response.data() + written, response.size() - written);
        if (n <= 0)
            break;
        written += static_cast<std::size_t>(n);
    }
    ::close(connection.fd);
    connection.fd = -1;
}

} // namespace Engine
