/*
 * Runs a small but complete screen through the headless runner, with a test driver standing in for
 * the player. A click on the button starts a coroutine task, the task triggers an animation, and
 * the end of the animation changes a text and destroys an object. An event recorder notes the
 * steps so that the tests can compare their order. The runner uses frames of a quarter second,
 * which the timing checks rely on. The remaining tests use the same screen for blocked clicks, key
 * state and the tree dump.
 */
#include "base/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Scene.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/headless/TestDriver.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/WaitForSeconds.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/EventRecorder.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Engine;

namespace {

// The demo screen's presenter: the Start button starts a task that counts to three, one
// second apart, then shows the notice; the notice's show animation ends in
// HandleNotificationShown, which writes the status and removes the "Temporary" object.
class DemoPresenter : public Component {
public:
    // Not owned. It is set after the screen has been instantiated and must be in place before the
    // first click, since the handlers use it unchecked.
    Support::EventRecorder* events = nullptr;
    Text* status = nullptr;
    Animator* notice = nullptr;
    GameObject* temporary = nullptr;
    // Owned here so that the task outlives the click handler and can go on over later frames.
    std::unique_ptr<Task> task;
    int count = 0;
    bool backPressed = false;

    void HandleStartButtonClicked()
    {
        // Recorded before the task is made, so "StartClicked" comes first in the list whatever the
        // task does.
        events->Record("StartClicked");
        task = std::make_unique<Task>(Count());
        (void)task->Finished().Subscribe([this](const void*, const TaskFinishedEventArgs& e) {
            events->Record(std::string("TaskFinished(") + (e.Manual ? "manual" : "ended") + ")");
        });
    }
    void HandleNotificationShown()
    {
        events->Record("Shown");
        status->SetText("<b>Done</b>");
        // The object is only marked here and leaves the tree when the frame ends.
        Scene::Destroy(*temporary);
    }

protected:
    void Update() override
    {
        if (Input::GetKeyDown(KeyCode::Escape))
            backPressed = true;
    }

private:
    // Waits one second before each step, so the status reads "1", "2" and "3" about a second
    // apart. The trigger is set just before the coroutine ends, and the animation then takes half
    // a second, so the task's finish is recorded before "Shown".
    Routine Count()
    {
        while (count < 3) {
            co_await WaitForSeconds(1.0F);
            ++count;
            status->SetText(std::to_string(count));
        }
        notice->SetTrigger("Show");
    }
};

void DemoScreen(GameObject& root)
{
    root.SetName("Demo");
    root.Transform().Stretch();
    // The presenter is added first because the button and the animator bind to its address. Its
    // pointers are filled in as the children are made.
    auto& presenter = root.AddComponent<DemoPresenter>();

    GameObject& start = root.AddChild("Start");
    start.Transform().SetSizeDelta({ 300.0F, 120.0F });
    start.AddComponent<Image>();
    start.AddComponent<Button>().OnClick().AddListener(Base::Bind<&DemoPresenter::HandleStartButtonClicked>(&presenter));
    GameObject& label = start.AddChild("Label");
    label.Transform().Stretch();
    label.AddComponent<Text>().SetText("Start");

    GameObject& status = root.AddChild("Status");
    status.Transform().SetAnchoredPosition({ 0.0F, 300.0F });
    presenter.status = &status.AddComponent<Text>();
    presenter.status->SetText("0");

    GameObject& notice = root.AddChild("Notice");
    auto& animator = notice.AddComponent<Animator>();
    // A tween of zero length from zero to zero keeps the notice at scale zero until it is
    // triggered, which is why the tree dump shows it with an empty rectangle.
    animator.AddState("Hidden").AddTween(Tween::Scale(Vector2::Zero(), Vector2::Zero(), 0.0F));
    animator.AddState("Shown")
        .AddTween(Tween::Scale(Vector2::Zero(), Vector2::One(), 0.5F))
        .OnEnd()
        .AddListener(Base::Bind<&DemoPresenter::HandleNotificationShown>(&presenter));
    animator.AddTransition("", "Show", "Shown");
    presenter.notice = &animator;

    presenter.temporary = &root.AddChild("Temporary");

    // Stretched over the whole screen and added last, so when active its image lies over the
    // button and takes the clicks. It starts inactive to leave the button reachable.
    GameObject& overlay = root.AddChild("Overlay");
    overlay.Transform().Stretch();
    overlay.AddComponent<Image>();
    overlay.SetActive(false);
}

struct Demo {
    // Declared before the runner, so it is destroyed after the runner and its world, and the
    // presenter's pointer to it stays valid for the presenter's whole life.
    Support::EventRecorder events;
    HeadlessRunner runner { 0.25F };
    TestDriver driver { runner };
    DemoPresenter* presenter = nullptr;

    Demo()
    {
        GameObject& canvas = runner.GetWorld().CreateObject("Canvas");
        canvas.AddComponent<Canvas>();
        GameObject& screen = runner.GetWorld().Instantiate(DemoScreen, canvas);
        presenter = screen.GetComponent<DemoPresenter>();
        presenter->events = &events;
        // One frame lets the components start before a test sends any input.
        runner.RunFrames(1);
    }
};

} // namespace

TEST(DemoScene, ButtonStartsATaskWhoseEndShowsANoticeThatRemovesAnObject)
{
    Demo demo;
    ASSERT_TRUE(demo.driver.Click("Label")) << "the label passes the click to its button";
    EXPECT_EQ(demo.events.Entries(), (std::vector<std::string> { "StartClicked" }));

    // Four frames of 0.25 seconds. The wait begins to count one frame after the click, so it takes
    // the fifth frame to turn the text into "1".
    demo.driver.Advance(1.0F);
    EXPECT_EQ(demo.driver.ReadText("Status"), "0") << "the first step comes a frame after the start";
    demo.driver.Advance(0.25F);
    EXPECT_EQ(demo.driver.ReadText("Status"), "1");
    // Waits for the third event, for at most 40 frames or ten seconds. Two more one-second waits
    // and the half-second animation fit well within that.
    ASSERT_TRUE(demo.runner.RunUntil([&] { return demo.events.Entries().size() >= 3; }, 40));
    EXPECT_EQ(demo.events.Entries(), (std::vector<std::string> { "StartClicked", "TaskFinished(ended)", "Shown" }));
    EXPECT_EQ(demo.driver.ReadText("Status"), "<b>Done</b>");
    // Destroyed in that frame's animation phase, gone by its end.
    EXPECT_EQ(demo.driver.Find("Temporary"), nullptr);
    EXPECT_EQ(demo.runner.GetWorld().Root().FindChild("Temporary"), nullptr);
}

TEST(DemoScene, BlockedOrDisabledClicksDoNotGetThrough)
{
    Demo demo;
    // Three separate obstacles are tried in turn: a covering image, a button that isn't
    // interactable, and an inactive object. In each case Click reports false and no event is
    // recorded.
    demo.driver.Get("Overlay").SetActive(true);
    EXPECT_FALSE(demo.driver.Click("Start"));
    demo.driver.Get("Overlay").SetActive(false);
    demo.driver.Get("Start").GetComponent<Button>()->SetInteractable(false);
    EXPECT_FALSE(demo.driver.Click("Start"));
    demo.driver.Get("Start").SetActive(false);
    EXPECT_FALSE(demo.driver.Click("Start"));
    EXPECT_TRUE(demo.events.Entries().empty());
    demo.driver.Get("Start").SetActive(true);
    demo.driver.Get("Start").GetComponent<Button>()->SetInteractable(true);
    // With the obstacles gone the same click works, which shows that the failures above came from
    // them and not from the setup.
    EXPECT_TRUE(demo.driver.Click("Start"));
    EXPECT_EQ(demo.events.Entries(), (std::vector<std::string> { "StartClicked" }));
}

TEST(DemoScene, KeysWentDownForOneFrame)
{
    Demo demo;
    // PressKey runs a frame itself: the presenter's Update has already seen the key when it
    // returns, and the key still counts as held.
    demo.driver.PressKey(KeyCode::Escape);
    EXPECT_TRUE(demo.presenter->backPressed);
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    // Reset so that the next frame would show a second key-down; the key is up again by then.
    demo.presenter->backPressed = false;
    demo.runner.RunFrames(1);
    EXPECT_FALSE(demo.presenter->backPressed);
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
}

TEST(DemoScene, TreeDumpShowsNamesFlagsOrderAndRects)
{
    Demo demo;
    // Moves the notice behind the overlay in child order, so the dump must follow sibling order
    // and not the order of creation.
    demo.driver.Get("Notice").SetAsLastSibling();
    demo.runner.GetWorld().Destroy(demo.driver.Get("Temporary"));
    // The rectangles are x, y, width and height. Start is centred: (1080 - 300) / 2 = 390 and
    // (1920 - 120) / 2 = 900. Status has a size of 100 by 100 and an offset of 300, so its y is
    // 910 + 300 = 1210. The destroyed object is still listed because no frame has ended since.
    EXPECT_EQ(demo.driver.DumpTree(demo.driver.Get("Canvas")),
        "Canvas (0.0, 0.0, 1080.0, 1920.0)\n"
        "  Demo (0.0, 0.0, 1080.0, 1920.0)\n"
        "    Start (390.0, 900.0, 300.0, 120.0)\n"
        "      Label (390.0, 900.0, 300.0, 120.0)\n"
        "    Status (490.0, 1210.0, 100.0, 100.0)\n"
        "    Temporary destroyed (490.0, 910.0, 100.0, 100.0)\n"
        "    Overlay inactive (0.0, 0.0, 1080.0, 1920.0)\n"
        "    Notice (540.0, 960.0, 0.0, 0.0)\n");
    // Get throws for a name it can't find, where Find returns null.
    EXPECT_THROW((void)demo.driver.Get("Missing"), Base::InvalidOperationException);
}
