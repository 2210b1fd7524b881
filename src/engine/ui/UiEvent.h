#pragma once
// A widget's event (a button's click, a scroll bar's value change): listeners added and removed by
// the token AddListener returns or by a key of their owner, run in the order they were added.
// Listeners added or removed while the event runs take effect from its next run.

#include <functional>
#include <utility>

#include "engine/rt/MulticastDelegate.h"

namespace engine {

template <class... Args>
class UiEvent {
public:
    using Listener = std::function<void(Args...)>;

    SubscriptionToken AddListener(Listener listener) { return delegate_.Subscribe(std::move(listener)); }
    // Adding the same key twice keeps the first listener.
    void AddListener(SubscriberKey key, Listener listener) { delegate_.Add(key, std::move(listener)); }
    void RemoveListener(SubscriptionToken token) { delegate_.Unsubscribe(token); }
    void RemoveListener(SubscriberKey key) { delegate_.Remove(key); }
    void RemoveAllListeners() { delegate_.Clear(); }

    void Invoke(const Args&... args) const { delegate_.Invoke(args...); }
    size_t listenerCount() const { return delegate_.size(); }

    // The listeners as a delegate, for a recorder to watch.
    MulticastDelegate<Args...>& delegate() { return delegate_; }

private:
    MulticastDelegate<Args...> delegate_;
};

}  // namespace engine
