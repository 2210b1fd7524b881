/*
 * Checks how an event delegate keeps, calls and drops its subscribers. A subscription made with +=
 * is removed by the token it returned, while one made with Add is removed by its key, an owner
 * address with an optional tag. The subscribers write to captured locals, and the tests raise the
 * event and read from those locals who was called and in what order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/rt/MulticastDelegate.h"

namespace engine {
namespace {

TEST(MulticastDelegateTest, CallsSubscribersInSubscriptionOrder) {
    MulticastDelegate<int> event;
    std::vector<std::string> calls;
    event += [&](int v) { calls.push_back("a" + std::to_string(v)); };
    int owner = 0;
    event.Add(&owner, [&](int v) { calls.push_back("b" + std::to_string(v)); });
    event += [&](int v) { calls.push_back("c" + std::to_string(v)); };
    event(7);
    EXPECT_EQ(calls, (std::vector<std::string>{"a7", "b7", "c7"}));
}

TEST(MulticastDelegateTest, RaiseWalksTheSubscribersItStartedWith) {
    MulticastDelegate<> event;
    std::vector<std::string> calls;
    int removedOwner = 0;
    // Lives outside the subscriber because the raise assigns it and the test uses it afterwards to
    // unsubscribe.
    SubscriptionToken late;
    event += [&] {
        calls.push_back("first");
        // Changes during the raise: the removed one still runs now, the added one only next time.
        event.Remove(&removedOwner);
        late = (event += [&] { calls.push_back("late"); });
    };
    event.Add(&removedOwner, [&] { calls.push_back("removed"); });

    event();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "removed"}));

    calls.clear();
    event -= late;  // the one the first raise added: the second raise then shows "first" alone
    // This raise adds one more "late" subscriber, which again stays silent because the walk began
    // before it joined.
    event();
    EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
}

TEST(MulticastDelegateTest, ACopyIsASnapshot) {
    MulticastDelegate<> original;
    int calls = 0;
    const auto token = (original += [&] { calls += 1; });

    MulticastDelegate<> copy = original;
    // The weights 1 and 100 tell the subscribers apart in one sum: a list shared by both delegates
    // would give 100 for the copy too, and a missed removal 101 for the original.
    original += [&] { calls += 100; };
    original -= token;

    copy();
    EXPECT_EQ(calls, 1);
    calls = 0;
    original();
    EXPECT_EQ(calls, 100);
}

TEST(MulticastDelegateTest, KeyedSubscriptionsAreIdempotent) {
    MulticastDelegate<> event;
    int owner = 0;
    int first = 0, second = 0, tagged = 0;
    event.Add(&owner, [&] { ++first; });
    event.Add(&owner, [&] { ++second; });  // same key: ignored
    // The tag is part of the key, so the same owner with tag 1 is a separate subscription and
    // survives the removal of the untagged one.
    event.Add({&owner, 1}, [&] { ++tagged; });
    event();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    EXPECT_EQ(tagged, 1);

    event.Remove(&owner);
    event.Remove(&owner);
    event();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(tagged, 2);
    EXPECT_TRUE(event.Contains({&owner, 1}));
    EXPECT_FALSE(event.Contains(&owner));
}

TEST(MulticastDelegateTest, TokensRemoveOnlyTheirOwnSubscription) {
    MulticastDelegate<> event, other;
    int a = 0, b = 0;
    const auto tokenA = (event += [&] { ++a; });
    event += [&] { ++b; };
    const auto foreign = (other += [] {});

    event -= foreign;  // a token of another delegate never matches
    event -= tokenA;
    event -= tokenA;
    // An empty token matches nothing, so b's subscription must still be there.
    event -= SubscriptionToken{};
    event();
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 1);
    EXPECT_EQ(event.size(), 1u);
}

}  // namespace
}  // namespace engine
