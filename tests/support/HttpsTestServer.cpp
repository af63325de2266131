#include "support/HttpsTestServer.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>
#include <vector>

extern char** environ;

namespace Engine::Testing {

namespace {

// Reads the port line the server prints once it listens; 0 when it ends or takes too long.
int ReadPort(int fd)
{
    std::string line;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (std::chrono::steady_clock::now() < deadline) {
        // Waiting 100 ms at a time lets the loop see its 30 second deadline even when the child
        // stays silent. When the child has ended, poll reports the hang-up and the read gives 0
        // bytes, so the wait ends early.
        pollfd ready { fd, POLLIN, 0 };
        if (::poll(&ready, 1, 100) <= 0)
            continue;
        char c = 0;
        if (::read(fd, &c, 1) != 1)
            return 0;
        if (c == '\n')
            return std::stoi(line);
        line += c;
    }
    return 0;
}

} // namespace

HttpsTestServer::HttpsTestServer(CertificateFor certificateFor)
{
    int toServer[2];
    int fromServer[2];
    // Close-on-exec keeps the child from inheriting toServer[1]; holding that write end itself, it
    // would never see the end of its input. The dup2 actions below make copies without the flag,
    // so those two stay open.
    if (::pipe2(toServer, O_CLOEXEC) != 0)
        throw std::runtime_error("HttpsTestServer: no pipe");
    if (::pipe2(fromServer, O_CLOEXEC) != 0) {
        ::close(toServer[0]);
        ::close(toServer[1]);
        throw std::runtime_error("HttpsTestServer: no pipe");
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, toServer[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, fromServer[1], STDOUT_FILENO);
    const std::string script = QUILLORY_HTTPS_TEST_SERVER;
    const std::string where = folder.Path().string();
    const std::string san = certificateFor == CertificateFor::ThisAddress ? "IP:127.0.0.1" : "DNS:another-host.example";
    std::vector<std::string> arguments { "python3", script, "--folder", where, "--san", san };
    // These pointers lead into the strings of arguments, which must not change or go away before
    // the spawn.
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    const int spawned = ::posix_spawnp(&pid, "python3", &actions, nullptr, argv.data(), environ);
    // The child's pipe ends are closed before ReadPort runs: a write end left open here would hide
    // the child's exit and cost the full 30 seconds.
    posix_spawn_file_actions_destroy(&actions);
    ::close(toServer[0]);
    ::close(fromServer[1]);
    input = toServer[1];
    if (spawned != 0) {
        ::close(fromServer[0]);
        ::close(input);
        throw std::runtime_error("HttpsTestServer: cannot start python3");
    }
    port = ReadPort(fromServer[0]);
    ::close(fromServer[0]);
    // A constructor that throws gets no destructor call, so the child is ended and reaped here.
    if (port <= 0) {
        ::close(input);
        ::kill(pid, SIGTERM);
        ::waitpid(pid, nullptr, 0);
        throw std::runtime_error("HttpsTestServer: the server did not start (python3 and openssl are needed)");
    }
}

HttpsTestServer::~HttpsTestServer()
{
    ::close(input);
    ::kill(pid, SIGTERM);
    ::waitpid(pid, nullptr, 0);
}

std::string HttpsTestServer::Address() const
{
    return "https://127.0.0.1:" + std::to_string(port);
}

std::filesystem::path HttpsTestServer::File(std::string_view path, std::string_view suffix)
{
    // relative_path drops the leading slash, as joining an absolute path would replace www
    // altogether: "/a/b.json" with ".stall" gives "www/a/b.json.stall".
    return std::filesystem::path("www") / (std::filesystem::path(path).relative_path().string() + std::string(suffix));
}

void HttpsTestServer::Put(std::string_view path, std::string_view contents)
{
    // Clearing all three variants first leaves one file at most to decide the answer for a path.
    Remove(path);
    folder.Write(File(path, ""), contents);
}

void HttpsTestServer::Redirect(std::string_view path, std::string_view location)
{
    Remove(path);
    folder.Write(File(path, ".redirect"), location);
}

void HttpsTestServer::Stall(std::string_view path)
{
    Remove(path);
    folder.Write(File(path, ".stall"), "");
}

void HttpsTestServer::Remove(std::string_view path)
{
    std::error_code ignored;
    for (const char* suffix : { "", ".redirect", ".stall" })
        std::filesystem::remove(folder.Path() / File(path, suffix), ignored);
}

} // namespace Engine::Testing
