/*
 * Starts an opener process for each accepted URL and keeps its pid and URL until the exit has been
 * collected. Open first reaps earlier children, then runs Reject, and only then spawns.
 * ReapFinished polls the recorded children and drops those that have ended, so the list holds just
 * the openers not yet collected.
 */
#include "engine/platform/DesktopUrlOpener.h"

#include "engine/core/Log.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>

extern char** environ;

namespace Engine {

namespace {

bool IsSchemeCharacter(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '+' || c == '-' || c == '.';
}

std::string Lower(std::string_view text)
{
    std::string result(text);
    std::transform(result.begin(), result.end(), result.begin(),
        [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return result;
}

} // namespace

DesktopUrlOpener::DesktopUrlOpener(std::string program)
    : program(std::move(program))
{
}

DesktopUrlOpener::~DesktopUrlOpener()
{
    // Openers still running are left to finish by themselves.
    ReapFinished();
}

std::optional<std::string> DesktopUrlOpener::Reject(std::string_view url)
{
    if (url.empty())
        return "the URL is empty";
    if (url.front() == '-')
        return "the URL begins with '-'";
    // The cast to unsigned lets bytes from 0x80 up, such as UTF-8 text, pass this test.
    for (const char c : url)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            return "the URL holds a control character";
    const std::size_t colon = url.find(':');
    // A scheme is a letter followed by letters, digits, '+', '-' or '.', up to the first colon:
    // "mailto:x" passes, "page.html" and ":x" do not.
    const bool schemeOk = colon != std::string_view::npos && colon > 0
        && std::isalpha(static_cast<unsigned char>(url.front())) != 0
        && std::all_of(url.begin(), url.begin() + static_cast<std::ptrdiff_t>(colon), IsSchemeCharacter);
    if (!schemeOk)
        return "the URL has no scheme";
    // Schemes ignore case, so "FILE:" is refused as well.
    if (Lower(url.substr(0, colon)) == "file")
        return "local files are not opened";
    return std::nullopt;
}

bool DesktopUrlOpener::Open(std::string_view url)
{
    ReapFinished();
    if (const auto reason = Reject(url)) {
        Log::Error("Not opening URL '" + std::string(url) + "': " + *reason);
        return false;
    }
    Log::Info("Opening URL " + std::string(url) + " with " + program);

    // argv needs writable, NUL-terminated strings, which a string_view does not promise.
    std::string argument(url);
    char* argv[] = { program.data(), argument.data(), nullptr };
    pid_t pid = 0;
    const int status = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
    // posix_spawnp returns the error number itself, so strerror gets status and not errno.
    if (status != 0) {
        Log::Error("Cannot start " + program + " to open " + argument + ": " + std::strerror(status));
        return false;
    }
    children.push_back(Child { pid, std::move(argument) });
    return true;
}

void DesktopUrlOpener::ReapFinished()
{
    std::erase_if(children, [&](const Child& child) {
        int status = 0;
        pid_t result = 0;
        do {
            // WNOHANG gives 0 while the child still runs, which keeps its entry; an interrupted
            // call is repeated.
            result = waitpid(child.pid, &status, WNOHANG);
        } while (result < 0 && errno == EINTR);
        if (result == 0)
            return false;
        if (result < 0) {
            // Someone else collected it; nothing is left to learn.
            return true;
        }
        if (WIFEXITED(status) && WEXITSTATUS(status) != 0)
            Log::Warning(program + " could not open " + child.url + " (exit status "
                + std::to_string(WEXITSTATUS(status)) + ")");
        else if (WIFSIGNALED(status))
            Log::Warning(program + " was ended by signal " + std::to_string(WTERMSIG(status))
                + " while opening " + child.url);
        return true;
    });
}

} // namespace Engine
