/*
 * Plays several runs of an app against one stored version, to check when the news of a version is
 * shown. Show compares the version with the stored one and asks the screen if they differ; when
 * the screen reports that the player has seen it, the use case stores the version and raises its
 * own event. The report is heard only between RegisterForEvents and UnregisterForEvents.
 */
#include "common/whatisnew/WhatIsNewUseCase.h"

#include "base/Exceptions.h"
#include "support/ScopedPlatform.h"

#include <gtest/gtest.h>

#include <vector>

using Korvanel::Common::UseCases::WhatIsNew::API::IWhatIsNewUseCaseOutputPort;
using Korvanel::Common::UseCases::WhatIsNew::API::ShownEventArgs;
using Korvanel::Common::UseCases::WhatIsNew::Impl::WhatIsNewPreferencesGateway;
using Korvanel::Common::UseCases::WhatIsNew::Impl::WhatIsNewUseCase;

namespace {

struct FixedInstallation final : Korvanel::Common::Install::API::IInstallation {
    bool isNew = false;
    [[nodiscard]] Base::DateTime UTCInstallDate() const override { return {}; }
    [[nodiscard]] bool IsNewInstall() const override { return isNew; }
};

// Keeps what it is asked to show; the test says when the player has seen it.
struct NewsScreen final : IWhatIsNewUseCaseOutputPort {
    std::vector<std::string> asked;
    Base::Event<ShownEventArgs> shown;
    Base::Event<ShownEventArgs>& Shown() override { return shown; }
    void Show(std::string_view version) override { asked.emplace_back(version); }
    // Stands for the player having seen the news: it raises the event that the use case listens
    // to.
    void Seen(const std::string& version) { shown.Raise(this, ShownEventArgs(version)); }
};

// One run of the app at `version`.
struct AppRun {
    FixedInstallation installation;
    NewsScreen screen;
    // The use case is given the addresses of the two members above, so they must be declared
    // before it, which also makes them outlive it.
    WhatIsNewUseCase useCase { &installation, &screen };

    explicit AppRun(bool newInstall) { installation.isNew = newInstall; useCase.RegisterForEvents(); }
    // This body runs before the members are destroyed, so the screen is still there to unsubscribe
    // from.
    ~AppRun() { useCase.UnregisterForEvents(); }
};

} // namespace

TEST(WhatIsNewUseCase, AFreshInstallHasNoNewsAndAnUpdateTellsItUntilSeen)
{
    // Declared outside the blocks, so it spans all the runs, and what one run stores is there for
    // the next.
    Engine::Testing::ScopedPlatform platform;
    {
        AppRun first(true);
        // On a new install the version is stored without being shown. The second run shows this:
        // it is no longer a new install, yet 1.0 is not asked for.
        first.useCase.Show("1.0");
        first.useCase.Show("1.0");
        EXPECT_TRUE(first.screen.asked.empty());
    }
    {
        AppRun second(false);
        second.useCase.Show("1.0");
        EXPECT_TRUE(second.screen.asked.empty());
    }

    // An update: the news of 1.1 until the player has seen them, in this run and the next.
    {
        AppRun updated(false);
        updated.useCase.Show("1.1");
        updated.useCase.Show("1.1");
        // Asking alone stores nothing, so the same version is asked for again until it is reported
        // as seen.
        EXPECT_EQ(updated.screen.asked, (std::vector<std::string> { "1.1", "1.1" }));
    }
    AppRun later(false);
    std::vector<std::string> seen;
    (void)later.useCase.Shown().Subscribe([&](const void* sender, const ShownEventArgs& e) {
        // The event is passed on with the use case as sender, not the screen that first raised it.
        EXPECT_EQ(sender, &later.useCase);
        seen.push_back(e.Version);
    });
    later.useCase.Show("1.1");
    later.screen.Seen("1.1");
    EXPECT_EQ(seen, (std::vector<std::string> { "1.1" }));
    // A separate gateway reads the version back, so it was stored and not just remembered by the
    // use case.
    EXPECT_EQ(WhatIsNewPreferencesGateway().GetLastVersionShown(), "1.1");
    later.useCase.Show("1.1");
    // Versions are compared exactly.
    later.useCase.Show("1.1.0");
    // One entry for 1.1 although Show was called twice with it: the second call came after it was
    // seen.
    EXPECT_EQ(later.screen.asked, (std::vector<std::string> { "1.1", "1.1.0" }));

    // Unregistered, the screen's word is not heard.
    later.useCase.UnregisterForEvents();
    later.screen.Seen("1.1.0");
    // Registers again, so that the unregistering in the destructor of AppRun has its counterpart.
    later.useCase.RegisterForEvents();
    EXPECT_EQ(WhatIsNewPreferencesGateway().GetLastVersionShown(), "1.1");
}

TEST(WhatIsNewUseCase, NeedsAnInstallationAndAScreen)
{
    FixedInstallation installation;
    NewsScreen screen;
    // With both arguments null the first one is named, which fixes the order of the checks.
    for (const auto& [expected, make] : std::vector<std::pair<std::string, std::function<void()>>> {
             { "installation", [&] { WhatIsNewUseCase(nullptr, &screen); } },
             { "outputPort", [&] { WhatIsNewUseCase(&installation, nullptr); } },
             { "installation", [&] { WhatIsNewUseCase(nullptr, nullptr); } } }) {
        try {
            make();
            // Unlike FAIL, this does not leave the test, so the remaining rows are still tried.
            ADD_FAILURE() << expected;
        } catch (const Base::ArgumentNullException& e) {
            EXPECT_EQ(e.ParamName(), expected);
        }
    }
}
