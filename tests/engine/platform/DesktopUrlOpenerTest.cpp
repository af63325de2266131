/*
 * Checks how URLs are handed to an external opener program. Open first puts the URL through Reject
 * and then starts the program without waiting for its result; ReapFinished later collects ended
 * programs, and a failing exit status is logged. A script, a missing path and the false command
 * take the place of the real opener, and WaitForOpeners has to run before their effects are read.
 */
#include "engine/core/CapturingLogSink.h"
#include "engine/platform/DesktopUrlOpener.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

using namespace Engine;
using Engine::Testing::ScratchFolder;

namespace {

// Reaps until every opener has ended; gives up (and the test fails) after five seconds.
bool WaitForOpeners(DesktopUrlOpener& opener)
{
    for (int tries = 0; tries < 500 && opener.RunningCount() > 0; ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        // An ended child stays a zombie until its parent waits for it, so sleeping alone would not
        // bring the count down.
        opener.ReapFinished();
    }
    return opener.RunningCount() == 0;
}

std::string ReadFile(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace

TEST(DesktopUrlOpener, TheUrlReachesTheOpenerAsOneArgumentUntouched)
{
    CapturingLogSink log;
    ScratchFolder scratch;
    // The script writes its argument count on one line and then its first argument, without a
    // newline, to a file named opened beside itself.
    const auto script = scratch.Write("fake-open",
        "#!/bin/sh\nprintf '%s\\n' \"$#\" > \"$(dirname \"$0\")/opened\"\nprintf '%s' \"$1\" >> \"$(dirname \"$0\")/opened\"\n");
    std::filesystem::permissions(script, std::filesystem::perms::owner_all);

    DesktopUrlOpener opener(script.string());
    // Holds spaces, a command substitution, backquotes and both kinds of quote; a shell in between
    // would split the text or run parts of it.
    const std::string url = "https://example.org/a b?x=1&y=$(touch pwned);echo `id` 'q' \"z\"";
    ASSERT_TRUE(opener.Open(url));
    ASSERT_TRUE(WaitForOpeners(opener));
    EXPECT_EQ(ReadFile(scratch.Path() / "opened"), "1\n" + url);
    // The touch would act in the child's working folder, so both the scratch folder and the
    // current one are searched.
    EXPECT_FALSE(std::filesystem::exists(scratch.Path() / "pwned"));
    EXPECT_FALSE(std::filesystem::exists("pwned"));
    EXPECT_TRUE(log.Contains(LogLevel::Information, url));
    EXPECT_EQ(log.Count(LogLevel::Warning), 0U);
}

TEST(DesktopUrlOpener, MissingOrFailingOpenerIsLogged)
{
    CapturingLogSink log;
    DesktopUrlOpener missing("/nonexistent/quillory-xdg-open");
    EXPECT_FALSE(missing.Open("https://example.org/"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Cannot start /nonexistent/quillory-xdg-open"));

    // The false command starts normally and exits with 1. Open therefore returns true, as it
    // reports only the start, and the failure comes to light on reaping.
    DesktopUrlOpener failing("false");
    EXPECT_TRUE(failing.Open("mailto:support@example.org"));
    ASSERT_TRUE(WaitForOpeners(failing));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "could not open mailto:support@example.org (exit status 1)"));
}

TEST(DesktopUrlOpener, RefusesWhatIsNotASafeUrl)
{
    // Covers text an opener could read as an option, a missing or empty scheme, a scheme starting
    // with a digit, file in either case, and control characters. The entry --help=x:y contains a
    // colon, so looking for one is not enough.
    const char* refused[] = { "", "-h", "--help=x:y", "www.example.org", "1http://x", ":nothing",
        "file:///etc/passwd", "FILE:/x", "https://a\nb", "https://a\tb" };
    for (const char* url : refused)
        EXPECT_TRUE(DesktopUrlOpener::Reject(url).has_value()) << url;
    const char* accepted[] = { "https://example.org/", "mailto:a@example.org?subject=Feedback%20-%20Q",
        "market://details?id=com.example.q", "fb://page/123", "twitter://user?screen_name=x" };
    for (const char* url : accepted)
        EXPECT_EQ(DesktopUrlOpener::Reject(url), std::nullopt) << url;

    CapturingLogSink log;
    // The program is missing on purpose: had Open tried to start it, the log would also hold a
    // Cannot start line.
    DesktopUrlOpener opener("/nonexistent/quillory-xdg-open");
    EXPECT_FALSE(opener.Open("-h"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Not opening URL '-h'"));
    EXPECT_FALSE(log.Contains(LogLevel::Error, "Cannot start")) << "refused before anything is started";
}
