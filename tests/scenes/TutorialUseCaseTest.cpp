// The tutorial's flow over its steps: one step at a time, the reports in order, and the
// completion stored only when the last step ends.

#include "gameplay/context/QuilloryContext.h"
#include "scenes/tutorial/TutorialUseCase.h"
#include "support/ScopedPlatform.h"
#include "support/StaticReset.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <variant>
#include <vector>

using Korvanel::Games::Quillory::Context::QuilloryContext;
using Korvanel::Games::Quillory::UseCases::Tutorial::API::IStep;
using Korvanel::Games::Quillory::UseCases::Tutorial::Impl::TutorialUseCase;

namespace {

// A step that writes what is done to it and ends when told.
class ScriptedStep final : public IStep {
public:
    // The log is held by reference and must outlive the step; here it belongs to the fixture,
    // which outlives the use case in the test body.
    ScriptedStep(std::string id, std::vector<std::string>& log)
        : id(std::move(id))
        , log(log)
    {
    }
    Base::Event<Base::EventArgs>& Completed() override { return completed; }
    void RegisterForEvents() override { log.push_back("register " + id); }
    void UnregisterForEvents() override { log.push_back("unregister " + id); }
    void Start() override { log.push_back("start " + id); }
    [[nodiscard]] std::string_view ID() const override { return id; }
    // Raises whether or not the step is registered, so a test can send a completion at a moment
    // when nobody should be listening.
    void Finish() { completed.Raise(this, Base::EventArgs::Empty); }

private:
    std::string id;
    std::vector<std::string>& log;
    Base::Event<Base::EventArgs> completed;
};

// Builds a use case over three scripted steps and gathers what it does in four places: the step
// log, the completion count, the analytics events and the stored preferences.
class TutorialUseCaseTest : public ::testing::Test {
protected:
    // The fake platform is a member, so it is already constructed when the context is prepared
    // here. The reset goes first to drop whatever an earlier test left.
    void SetUp() override
    {
        Quillory::Testing::StaticReset::QuilloryContext();
        QuilloryContext::Prepare();
    }
    void TearDown() override { Quillory::Testing::StaticReset::QuilloryContext(); }

    std::unique_ptr<TutorialUseCase> Make()
    {
        // The pointers from an earlier use case may belong to steps that are already destroyed.
        steps.clear();
        auto useCase = std::make_unique<TutorialUseCase>([this] {
            // Counts runs of the factory, not single steps, so zero proves that no steps were
            // asked for.
            ++stepsMade;
            TutorialUseCase::Steps made;
            for (const char* id : { "1", "2", "3" }) {
                auto step = std::make_unique<ScriptedStep>(id, log);
                // The raw pointer is taken before the move, which leaves the local pointer null.
                steps.push_back(step.get());
                made.push_back(std::move(step));
            }
            return made;
        });
        useCase->Completed() += Base::Bind<&TutorialUseCaseTest::CountCompleted>(this);
        return useCase;
    }
    void CountCompleted(const void*, const Base::EventArgs&) { ++completions; }

    // Each report as "name" or "name id=value".
    [[nodiscard]] std::vector<std::string> Reports() const
    {
        std::vector<std::string> lines;
        for (const auto& event : platform.analytics.Events()) {
            std::string line = event.name;
            // Expects text parameters: std::get throws std::bad_variant_access for a value of
            // another type.
            for (const auto& [name, value] : event.parameters)
                line += " " + name + "=" + std::get<std::string>(value);
            lines.push_back(line);
        }
        return lines;
    }
    // Looks for the key only, not its value.
    [[nodiscard]] bool KeyStored() { return platform.prefs.HasKey(std::string(TutorialUseCase::IsCompletedKey)); }

    Engine::Testing::ScopedPlatform platform;
    std::vector<std::string> log;
    // Not owned: the use case owns the steps, so these pointers are good only while it keeps them.
    std::vector<ScriptedStep*> steps;
    int stepsMade = 0;
    int completions = 0;
};

} // namespace

TEST_F(TutorialUseCaseTest, AFullRunPlaysTheStepsInTurnAndStoresTheKeyOnlyAtTheEnd)
{
    auto tutorial = Make();
    tutorial->Start();
    // A step is registered before it starts, so a completion raised during its start would be
    // heard.
    EXPECT_EQ(log, (std::vector<std::string> { "register 1", "start 1" }));

    steps[0]->Finish();
    EXPECT_FALSE(KeyStored());
    EXPECT_EQ(tutorial->CurrentStep()->ID(), "2");
    steps[1]->Finish();
    EXPECT_FALSE(KeyStored());
    EXPECT_FALSE(TutorialUseCase::IsCompleted());
    EXPECT_EQ(completions, 0);
    steps[2]->Finish();

    EXPECT_TRUE(KeyStored());
    EXPECT_EQ(platform.prefs.GetInt(std::string(TutorialUseCase::IsCompletedKey), 0), 1);
    EXPECT_TRUE(TutorialUseCase::IsCompleted());
    EXPECT_EQ(completions, 1);
    // After the last step there is no current one, so callers must expect null here.
    EXPECT_EQ(tutorial->CurrentStep(), nullptr);
    // Each step is unregistered before the next is registered, so two steps are never listened to
    // at once.
    EXPECT_EQ(log,
        (std::vector<std::string> { "register 1", "start 1", "unregister 1", "register 2", "start 2",
            "unregister 2", "register 3", "start 3", "unregister 3" }));
    EXPECT_EQ(Reports(),
        (std::vector<std::string> { "tutorialStarted", "stepCompleted id=1", "stepCompleted id=2",
            "stepCompleted id=3", "tutorialCompleted" }));

    // A finished step that raises again is no longer heard.
    steps[2]->Finish();
    // The extra raise goes through a raw pointer, so the test also relies on the use case keeping
    // its finished steps alive.
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Reports().size(), 5U);
}

TEST_F(TutorialUseCaseTest, LeavingInTheMiddleStartsAgainAtTheFirstStepWithTheKeyAbsent)
{
    auto tutorial = Make();
    tutorial->Start();
    steps[0]->Finish();
    tutorial.reset();
    // Destroying the use case unregisters the running step. The entry can still be read because
    // the log is the fixture's.
    EXPECT_EQ(log.back(), "unregister 2");
    EXPECT_FALSE(KeyStored());

    log.clear();
    tutorial = Make();
    tutorial->Start();
    EXPECT_EQ(log, (std::vector<std::string> { "register 1", "start 1" }));
    // The current step is not counted: three steps with the first one running leave two.
    EXPECT_EQ(tutorial->RemainingStepCount(), 2U);
    // The analytics carry over from the first run, hence two starts. Step 2 was left unfinished
    // and so has no report.
    EXPECT_EQ(Reports(), (std::vector<std::string> { "tutorialStarted", "stepCompleted id=1", "tutorialStarted" }));
}

TEST_F(TutorialUseCaseTest, ACompletedTutorialMakesNoStepsAndEndsAtOnce)
{
    // Stored as 0 on purpose: the presence of the key marks the tutorial as completed, whatever
    // its value. It is set before Make so that the use case finds it from the beginning.
    platform.prefs.SetInt(std::string(TutorialUseCase::IsCompletedKey), 0);
    auto tutorial = Make();
    EXPECT_EQ(stepsMade, 0);
    EXPECT_TRUE(Reports().empty());

    tutorial->Start();
    // Completion is raised inside Start itself, so a listener has to subscribe before that call,
    // as Make does.
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(Reports().empty());
}

TEST_F(TutorialUseCaseTest, TheCurrentStepListensOnlyWhileTheScreenIsEnabled)
{
    auto tutorial = Make();
    // No step is running yet, so this leaves no entry in the log; the first one comes from Start.
    tutorial->RegisterForEvents();
    tutorial->Start();
    tutorial->UnregisterForEvents();
    steps[0]->Finish();
    // The raise went unheard, so the tutorial stays on the first step.
    EXPECT_EQ(tutorial->CurrentStep()->ID(), "1");

    tutorial->RegisterForEvents();
    // A repeated call has no effect: the expected log shows a single "register 1" for the pair.
    tutorial->RegisterForEvents();
    steps[0]->Finish();
    EXPECT_EQ(tutorial->CurrentStep()->ID(), "2");
    tutorial->UnregisterForEvents();
    // Gone after the screen let go: the step is not touched again.
    tutorial.reset();
    // The last entry appears once, from the explicit UnregisterForEvents; destroying the use case
    // adds no second one.
    EXPECT_EQ(log,
        (std::vector<std::string> { "register 1", "start 1", "unregister 1", "register 1", "unregister 1",
            "register 2", "start 2", "unregister 2" }));
}
