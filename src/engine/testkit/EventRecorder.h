#pragma once
// A signal watcher: records named events with their arguments as text, in the order they happen,
// so a test can push input and then compare what fired against an expected list.
//
//   EventRecorder events;
//   events.Watch(shop.onGoldChanged, "gold");          // a MulticastDelegate
//   button->onClick = events.Handler<>("click");       // any callback
//   ...
//   EXPECT_TRUE(Recorded(events, {"click()", "gold(120)"}));   // engine/testkit/Expect.h
//
// Handlers and subscriptions hold the recorder's storage, not the recorder, so an event raised
// after the recorder is gone is recorded nowhere instead of touching freed memory. Main thread only.

#include <concepts>
#include <cstddef>
#include <functional>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/rt/MulticastDelegate.h"
#include "engine/rt/TextForms.h"

namespace engine::testkit {

struct RecordedEvent {
    std::string name;
    std::vector<std::string> args;

    // "name(arg, arg)"
    std::string Text() const;
    bool operator==(const RecordedEvent&) const = default;
};

// An argument as the recorder writes it: texts as they are, booleans as true/false, enums as their
// number, floats in their shortest round-trip form, anything else through its operator<<.
template <class T>
std::string ArgText(const T& value) {
    using U = std::remove_cvref_t<T>;
    if constexpr (std::is_same_v<U, bool>) {
        return value ? "true" : "false";
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        return std::string(std::string_view(value));
    } else if constexpr (std::is_enum_v<U>) {
        return std::to_string(static_cast<std::underlying_type_t<U>>(value));
    } else if constexpr (std::is_same_v<U, float> || std::is_same_v<U, double>) {
        return FormatRoundTrip(value);
    } else if constexpr (std::is_integral_v<U>) {
        return std::to_string(value);
    } else if constexpr (requires(std::ostream & out) { out << value; }) {
        std::ostringstream out;
        out << value;
        return out.str();
    } else {
        static_assert(sizeof(U) == 0, "give this argument type an operator<< to record it");
    }
}

class EventRecorder {
public:
    EventRecorder() : events_(std::make_shared<std::vector<RecordedEvent>>()) {}

    template <class... A>
    void Record(std::string name, const A&... args) {
        events_->push_back({std::move(name), {ArgText(args)...}});
    }

    // A callback that records each call under `name`.
    template <class... A>
    std::function<void(A...)> Handler(std::string name) const {
        std::weak_ptr<std::vector<RecordedEvent>> sink = events_;
        return [sink, name = std::move(name)](A... args) {
            if (auto events = sink.lock()) events->push_back({name, {ArgText(args)...}});
        };
    }

    // Records every raise of `event` under `name`; the token unsubscribes.
    template <class... A>
    SubscriptionToken Watch(MulticastDelegate<A...>& event, std::string name) const {
        return event.Subscribe(Handler<A...>(std::move(name)));
    }

    const std::vector<RecordedEvent>& events() const { return *events_; }
    // Every event as its Text(), in order.
    std::vector<std::string> lines() const;
    size_t Count(std::string_view name) const;
    bool empty() const { return events_->empty(); }
    void Clear() { events_->clear(); }

    // Empty when the recorded lines are exactly `expected`; otherwise a description of the first
    // difference followed by both lists.
    std::string Mismatch(const std::vector<std::string>& expected) const;

private:
    std::shared_ptr<std::vector<RecordedEvent>> events_;
};

}  // namespace engine::testkit
