#pragma once

#include "support/ScratchFolder.h"

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <string_view>

namespace Engine::Testing {

// A real HTTPS server on 127.0.0.1 in a process of its own (https_test_server.py), with a
// certificate authority made for it at start: the test hands that authority's certificate
// to its client and serves files that it puts. The server goes with the object (and also
// when the test's process dies, as it ends when its input closes), so nothing is left
// running.
class HttpsTestServer {
public:
    // Whom its certificate is for: this server's address, or a host it is not.
    enum class CertificateFor { ThisAddress, AnotherHost };

    // Throws std::runtime_error when the server cannot be started.
    explicit HttpsTestServer(CertificateFor certificateFor = CertificateFor::ThisAddress);
    ~HttpsTestServer();
    HttpsTestServer(const HttpsTestServer&) = delete;
    HttpsTestServer& operator=(const HttpsTestServer&) = delete;

    // "https://127.0.0.1:<port>".
    [[nodiscard]] std::string Address() const;
    // The certificate of the authority that signed the server's.
    [[nodiscard]] std::filesystem::path Authority() const { return folder.Path() / "ca.pem"; }

    // What the server answers at `path` ("/a/b.json") from now on: the contents, a redirect
    // to `location`, or no answer at all.
    void Put(std::string_view path, std::string_view contents);
    void Redirect(std::string_view path, std::string_view location);
    void Stall(std::string_view path);
    // 404 at `path` again.
    void Remove(std::string_view path);

private:
    // Where the file behind `path` lies in the folder, with `suffix` after its name.
    [[nodiscard]] static std::filesystem::path File(std::string_view path, std::string_view suffix);

    ScratchFolder folder;
    pid_t pid = -1;
    int input = -1;
    int port = 0;
};

} // namespace Engine::Testing
