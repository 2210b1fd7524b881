#pragma once
// An event with any number of subscribers, raised with Invoke (or a call).
//
//   MulticastDelegate<int> onGoldChanged;
//   auto token = (onGoldChanged += [](int gold) { ... });   // anonymous handler, removed by token
//   onGoldChanged -= token;
//   onGoldChanged.Add(this, [this](int gold) { Refresh(gold); });  // handler known by its owner
//   onGoldChanged.Remove(this);
//   onGoldChanged.Invoke(120);
//
// The subscriber list is immutable and shared: subscribing or unsubscribing builds a new list, so a
// raise walks the list it started with (a handler added during a raise is first called by the next
// raise; one removed during a raise is still called by the current one), and a copy of the delegate
// is a snapshot that later changes to the original do not reach.
//
// A keyed subscription is idempotent: adding the same key twice keeps the first handler only, and
// removing a key or a token that is not subscribed does nothing. One owner can hold several keyed
// handlers on one event by giving each its own tag: Add({this, 1}, ...), Add({this, 2}, ...).

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace engine {

// Identity of a keyed subscription: its owner, plus a tag telling apart several handlers of one owner.
struct SubscriberKey {
    const void* owner = nullptr;
    std::uintptr_t tag = 0;

    SubscriberKey(const void* owner_, std::uintptr_t tag_ = 0) : owner(owner_), tag(tag_) {}
    friend bool operator==(const SubscriberKey&, const SubscriberKey&) = default;
};

// Names one anonymous subscription; tokens are unique across all delegates of the process.
class SubscriptionToken {
public:
    SubscriptionToken() = default;
    bool valid() const { return id_ != 0; }
    friend bool operator==(const SubscriptionToken&, const SubscriptionToken&) = default;

private:
    template <class... Args>
    friend class MulticastDelegate;
    explicit SubscriptionToken(std::uint64_t id) : id_(id) {}
    std::uint64_t id_ = 0;
};

namespace detail {
inline std::uint64_t NextSubscriptionId() {
    static std::atomic<std::uint64_t> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
}
}  // namespace detail

template <class... Args>
class MulticastDelegate {
public:
    using Handler = std::function<void(Args...)>;

    SubscriptionToken Subscribe(Handler handler) {
        SubscriptionToken token(detail::NextSubscriptionId());
        if (handler) Append(Entry{token.id_, std::nullopt, std::move(handler)});
        return token;
    }

    void Unsubscribe(SubscriptionToken token) {
        RemoveWhere([&](const Entry& e) { return !e.key && e.id == token.id_; });
    }

    SubscriptionToken operator+=(Handler handler) { return Subscribe(std::move(handler)); }
    MulticastDelegate& operator-=(SubscriptionToken token) {
        Unsubscribe(token);
        return *this;
    }

    // Subscribes a handler known by its key; does nothing when the key is already subscribed.
    void Add(SubscriberKey key, Handler handler) {
        if (!handler || Contains(key)) return;
        Append(Entry{0, key, std::move(handler)});
    }

    void Remove(SubscriberKey key) {
        RemoveWhere([&](const Entry& e) { return e.key && *e.key == key; });
    }

    bool Contains(SubscriberKey key) const {
        if (!list_) return false;
        for (const auto& e : *list_) {
            if (e.key && *e.key == key) return true;
        }
        return false;
    }

    // Calls every subscriber of the list as it is now, in subscription order.
    void Invoke(const Args&... args) const {
        const std::shared_ptr<const List> snapshot = list_;
        if (!snapshot) return;
        for (const auto& e : *snapshot) e.handler(args...);
    }
    void operator()(const Args&... args) const { Invoke(args...); }

    size_t size() const { return list_ ? list_->size() : 0; }
    bool empty() const { return size() == 0; }
    explicit operator bool() const { return !empty(); }
    void Clear() { list_.reset(); }

private:
    struct Entry {
        std::uint64_t id;
        std::optional<SubscriberKey> key;
        Handler handler;
    };
    using List = std::vector<Entry>;

    void Append(Entry entry) {
        auto next = list_ ? std::make_shared<List>(*list_) : std::make_shared<List>();
        next->push_back(std::move(entry));
        list_ = std::move(next);
    }

    template <class Pred>
    void RemoveWhere(Pred pred) {
        if (!list_) return;
        auto next = std::make_shared<List>();
        for (const auto& e : *list_) {
            if (!pred(e)) next->push_back(e);
        }
        if (next->size() == list_->size()) return;
        if (next->empty()) next.reset();
        list_ = std::move(next);
    }

    std::shared_ptr<const List> list_;
};

}  // namespace engine
