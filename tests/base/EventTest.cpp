/*
 * Pins down how an event list behaves, above all when its handlers change it while it is calling
 * them. Listeners append to a shared log, so the log's content shows both who ran and in which
 * order. A handler can be removed by an equal delegate, meaning the same object and member, or by
 * the token that Subscribe returned; a lambda has no equality and needs the token. The last tests
 * clear, re-enter or destroy the list from inside a handler.
 */
#include "base/Event.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using Base::Bind;
using Base::Event;

namespace {

struct Args {
    int value = 0;
};

// All pointers are borrowed, so the log, the event and the other listener must outlive each raise.
// Two of the handlers act on victim: one removes it from the event, the other adds it.
struct Listener {
    std::vector<std::string>* log = nullptr;
    std::string name;
    Event<Args>* event = nullptr;
    Listener* victim = nullptr;

    void Handle(const void*, const Args& e) { log->push_back(name + std::to_string(e.value)); }
    void HandleOnce(const void*, const Args& e)
    {
        // Logging comes first, so the entry shows that the call took place. The delegate built
        // next equals the subscribed one because object and member are the same.
        log->push_back(name + std::to_string(e.value));
        *event -= Bind<&Listener::HandleOnce>(this);
    }
    void HandleAndRemoveVictim(const void*, const Args& e)
    {
        log->push_back(name + std::to_string(e.value));
        *event -= Bind<&Listener::Handle>(victim);
    }
    void HandleAndSubscribeAnother(const void*, const Args& e)
    {
        // Each call adds one more subscription, so a test that raises twice must take this handler
        // out in between.
        log->push_back(name + std::to_string(e.value));
        *event += Bind<&Listener::Handle>(victim);
    }
};

} // namespace

TEST(Event, RaisesInSubscriptionOrderWithSenderAndArgs)
{
    Event<Args> event;
    std::vector<std::string> log;
    Listener a { &log, "a" }, b { &log, "b" };
    const void* seen = nullptr;
    event += Bind<&Listener::Handle>(&a);
    // Subscribed between a and b, so the expected log also proves that lambdas and bound members
    // share one order.
    auto token = event.Subscribe([&](const void* sender, const Args& e) {
        seen = sender;
        log.push_back("lambda" + std::to_string(e.value));
    });
    event += Bind<&Listener::Handle>(&b);
    int sender = 0;
    event.Raise(&sender, Args { 7 });
    EXPECT_EQ(log, (std::vector<std::string> { "a7", "lambda7", "b7" }));
    EXPECT_EQ(seen, &sender);
    EXPECT_EQ(event.Count(), 3U);

    event.Unsubscribe(token);
    event -= Bind<&Listener::Handle>(&a);
    log.clear();
    event.Raise(nullptr, Args { 1 });
    EXPECT_EQ(log, (std::vector<std::string> { "b1" }));
}

TEST(Event, RemovalIsByObjectAndMemberAndTakesTheLatestEqualSubscription)
{
    Event<Args> event;
    std::vector<std::string> log;
    Listener a { &log, "a" }, b { &log, "b" };
    event += Bind<&Listener::Handle>(&a);
    event += Bind<&Listener::Handle>(&b);
    event += Bind<&Listener::Handle>(&a);
    // Another member of the same object, or the same member of another object, is a
    // different delegate and removes nothing.
    event -= Bind<&Listener::HandleOnce>(&a);
    EXPECT_EQ(event.Count(), 3U);
    // The list is a, b, a. Taking the latest a leaves a, b; taking the first would leave b, a and
    // change the log below.
    event -= Bind<&Listener::Handle>(&a);
    event.Raise(nullptr, Args { 0 });
    EXPECT_EQ(log, (std::vector<std::string> { "a0", "b0" }));
    // Removing what is not there is harmless.
    event -= Bind<&Listener::Handle>(&a);
    // The line before took the last a, so this call finds nothing, and the token below matches no
    // subscription. Only b is left.
    event -= Bind<&Listener::Handle>(&a);
    event.Unsubscribe(Base::Subscription { 99 });
    EXPECT_EQ(event.Count(), 1U);
}

TEST(Event, HandlersMayChangeSubscriptionsWhileRaised)
{
    std::vector<std::string> log;
    Event<Args> event;
    Listener once { &log, "once", &event };
    Listener remover { &log, "remover", &event };
    Listener victim { &log, "victim", &event };
    Listener adder { &log, "adder", &event };
    Listener added { &log, "added", &event };
    remover.victim = &victim;
    adder.victim = &added;

    // The order matters: the remover must come before its victim, so that the victim has not run
    // yet when it is removed.
    event += Bind<&Listener::HandleOnce>(&once);
    event += Bind<&Listener::HandleAndRemoveVictim>(&remover);
    event += Bind<&Listener::Handle>(&victim);
    event += Bind<&Listener::HandleAndSubscribeAnother>(&adder);

    event.Raise(nullptr, Args { 1 });
    // The self-removal and the removal of a later handler take effect at once; the handler
    // added during the raise first runs on the next raise.
    EXPECT_EQ(log, (std::vector<std::string> { "once1", "remover1", "adder1" }));

    log.clear();
    // Without this, the second raise would subscribe the added listener once more. In that raise
    // the remover also asks for the removal of a victim that has already gone, which does nothing.
    event -= Bind<&Listener::HandleAndSubscribeAnother>(&adder);
    event.Raise(nullptr, Args { 2 });
    EXPECT_EQ(log, (std::vector<std::string> { "remover2", "added2" }));
}

TEST(Event, LambdaMayUnsubscribeItselfAndRaiseRecursively)
{
    Event<Args> event;
    int calls = 0;
    // Declared before the lambda, which captures it by reference. It gets its value before the
    // first raise, so the handler reads the finished token.
    Base::Subscription token;
    token = event.Subscribe([&](const void*, const Args& e) {
        ++calls;
        if (e.value > 0)
            event.Raise(nullptr, Args { e.value - 1 });
        event.Unsubscribe(token);
    });
    // The argument counts down 2, 1, 0, one call each. The innermost call unsubscribes first, and
    // the two outer calls then repeat the removal without effect.
    event.Raise(nullptr, Args { 2 });
    // The nested raises still reach the handler: its removal happens as each call ends.
    EXPECT_EQ(calls, 3);
    EXPECT_FALSE(event.HasHandlers());
    event.Raise(nullptr, Args { 2 });
    EXPECT_EQ(calls, 3);
}

TEST(Multicast, ClearWhileRaisedSkipsTheRestAndLeavesItEmpty)
{
    Base::Multicast<void()> list;
    int calls = 0;
    auto first = list.Subscribe([&] {
        ++calls;
        list.Clear();
        auto late = list.Subscribe([&] { calls += 100; }); // added after the clear: kept
        (void)late;
    });
    auto second = list.Subscribe([&] { calls += 10; });
    (void)first;
    (void)second;
    list.Raise();
    // Clear drops the +10 handler before its turn, and the late handler waits for the next raise,
    // so just the first increment counts.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(list.Count(), 1U);
    list.Raise();
    // Only the late handler is left, so the second raise adds 100 to the 1 from before.
    EXPECT_EQ(calls, 101);
}

TEST(Multicast, AHandlerMayDestroyTheListItIsCalledFrom)
{
    auto list = std::make_unique<Base::Multicast<void()>>();
    int calls = 0;
    auto destroyer = list->Subscribe([&] {
        // The count is raised before the reset, because destroying the list may destroy this very
        // lambda; its captures must not be used afterwards.
        ++calls;
        list.reset();
    });
    auto later = list->Subscribe([&] { calls += 10; });
    (void)destroyer;
    (void)later;
    list->Raise(); // must not touch the destroyed list (the sanitizer build checks)
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(list, nullptr);
}
