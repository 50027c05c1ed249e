/*
 * Tests Signal and Subscription: every handler runs on each notify in the order it subscribed; a
 * subscription stops when cancelled, overwritten, destroyed or, once moved, when its new owner
 * ends; it may outlive its signal; and subscribing or cancelling from inside a handler follows
 * fixed rules.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/signal.h"

namespace signal_test {

using platform::Signal;
using platform::Subscription;

TEST(Signal, EverySubscriberHearsEachNoticeInTheOrderTheySubscribed)
{
    Signal<const std::string&, int> said;
    std::vector<std::string> heard;
    // who is captured by value and heard by reference, so each handler keeps its own prefix while
    // all write into one list.
    auto hear = [&](const char* who) {
        return [&heard, who](const std::string& s, int n) { heard.push_back(who + s + std::to_string(n)); };
    };
    Subscription first = said.subscribe(hear("1:"));
    Subscription second = said.subscribe(hear("2:"));
    said.notify("a", 1);
    said.notify("b", 2);
    EXPECT_EQ(heard, (std::vector<std::string>{"1:a1", "2:a1", "1:b2", "2:b2"}));
    EXPECT_EQ(said.subscribers(), 2u);
}

TEST(Signal, ASubscriberHearsNothingOnceItsSubscriptionIsGone)
{
    Signal<> ping;
    int kept = 0, dropped = 0, cancelled = 0, replaced = 0;
    Subscription keep = ping.subscribe([&] { ++kept; });
    Subscription cancel = ping.subscribe([&] { ++cancelled; });
    Subscription replace = ping.subscribe([&] { ++replaced; });
    {
        // This handler hears only the first notice; leaving the block destroys its subscription.
        Subscription scoped = ping.subscribe([&] { ++dropped; });
        ping.notify();
    }
    cancel.cancel();
    // Assigning an empty Subscription ends the old one just as destroying it would.
    replace = Subscription();
    ping.notify();
    EXPECT_EQ(kept, 2);
    EXPECT_EQ(dropped, 1);
    EXPECT_EQ(cancelled, 1);
    EXPECT_EQ(replaced, 1);
    EXPECT_EQ(ping.subscribers(), 1u);
    EXPECT_FALSE(cancel.active());
}

TEST(Signal, AMovedSubscriptionKeepsItsHandlerUntilTheNewOwnerEnds)
{
    Signal<> ping;
    int calls = 0;
    std::optional<Subscription> owner;
    {
        Subscription first = ping.subscribe([&] { ++calls; });
        // The moved-from subscription ends with the block, but it must not unsubscribe the handler
        // it handed over.
        owner.emplace(std::move(first));
    }
    ping.notify();
    owner.reset();
    ping.notify();
    EXPECT_EQ(calls, 1);
}

TEST(Signal, ASubscriptionMayOutliveItsSignal)
{
    Subscription late;
    {
        Signal<int> gone;
        late = gone.subscribe([](int) {});
    }
    // The signal is gone, so the cancel must do nothing and only leave the subscription inactive.
    late.cancel();  // nothing left to unsubscribe from
    EXPECT_FALSE(late.active());
}

// Handlers that subscribe or unsubscribe others while a notice goes round.
TEST(Signal, SubscribingOrUnsubscribingDuringANoticeTakesEffectAsDocumented)
{
    Signal<> ping;
    std::vector<std::string> heard;
    Subscription added;
    Subscription second;
    // First notice: first runs, subscribes added and cancels second, so second does not run and
    // added is not called until the next notice. Second notice: added is active, so first adds
    // nothing, then added runs.
    Subscription first = ping.subscribe([&] {
        heard.push_back("first");
        if (!added.active())
            added = ping.subscribe([&] { heard.push_back("added"); });
        second.cancel();
    });
    second = ping.subscribe([&] { heard.push_back("second"); });
    ping.notify();
    EXPECT_EQ(heard, (std::vector<std::string>{"first"}));
    heard.clear();
    ping.notify();
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "added"}));
}

TEST(Signal, AHandlerMayEndItsOwnSubscriptionWhileItRuns)
{
    Signal<> ping;
    int calls = 0;
    Subscription once;
    once = ping.subscribe([&] {
        ++calls;
        // once is assigned before any notice, so the handler cancels its own subscription while it
        // runs and the second notify reaches nothing.
        once.cancel();
    });
    ping.notify();
    ping.notify();
    EXPECT_EQ(calls, 1);
}

TEST(Signal, SubscribersAnswerThroughAReferenceArgument)
{
    struct Question {
        bool heldBack = false;
    };
    // Handlers answer by writing into the shared argument; a later handler that leaves it alone
    // does not undo an earlier answer.
    Signal<Question&> ask;
    Subscription yes = ask.subscribe([](Question&) {});
    Subscription no = ask.subscribe([](Question& q) { q.heldBack = true; });
    Question q;
    ask.notify(q);
    EXPECT_TRUE(q.heldBack);
}

}  // namespace signal_test
