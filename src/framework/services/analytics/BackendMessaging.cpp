/*
 * Links the mobile backend's messaging notices to static events. Start waits for the backend
 * through BackendInstance, Init then registers a listener, and the listener queues each notice for
 * the main thread. The events and the last token are static, so they outlive any one component and
 * subscribers need no instance.
 */
#include "framework/services/analytics/BackendMessaging.h"

#include "engine/scene/StaticReset.h"
#include "engine/sdk/Sdk.h"
#include "framework/core/MainThreadDispatcher.h"
#include "framework/services/remote/BackendInstance.h"

namespace brume {
namespace {

// Static state would otherwise carry old subscribers and an old token past a reset.
ENGINE_STATIC_RESET([] {
    BackendMessaging::EventOnTokenReceived.Clear();
    BackendMessaging::EventOnMessageReceived.Clear();
    BackendMessaging::BackendMessagingToken.clear();
});

}  // namespace

engine::MulticastDelegate<std::string> BackendMessaging::EventOnTokenReceived;
engine::MulticastDelegate<engine::MessagingMessage> BackendMessaging::EventOnMessageReceived;
std::string BackendMessaging::BackendMessagingToken;

void BackendMessaging::Start() {
    // The component may be gone by the time the backend is usable, so the callback checks the
    // reference before calling Init.
    const engine::Ref<BackendMessaging> self(this);
    BackendInstance::ChecAndTryInit([self] {
        if (BackendMessaging* messaging = self.get()) messaging->Init();
    });
}

void BackendMessaging::Init() {
    // The queue's component must exist before the backend's threads enqueue.
    MainThreadDispatcher::I();
    const engine::Ref<BackendMessaging> self(this);
    engine::MessagingListener listener;
    listener.onTokenReceived = [self](const std::string& token) {
        // The token is captured by value because the closure runs after this callback has
        // returned.
        MainThreadDispatcher::Enqueue([self, token] {
            if (BackendMessaging* messaging = self.get()) messaging->OnTokenReceived(token);
        });
    };
    listener.onMessageReceived = [self](const engine::MessagingMessage& message) {
        MainThreadDispatcher::Enqueue([self, message] {
            if (BackendMessaging* messaging = self.get()) messaging->OnMessageReceived(message);
        });
    };
    engine::Sdk::Current().backend().SetMessagingListener(std::move(listener));
}

void BackendMessaging::OnTokenReceived(const std::string& token) {
    // Storing comes before announcing, so a handler that reads the static already sees the new
    // token, and a later subscriber can find it there.
    BackendMessagingToken = token;
    EventOnTokenReceived.Invoke(token);
}

void BackendMessaging::OnMessageReceived(const engine::MessagingMessage& message) {
    EventOnMessageReceived.Invoke(message);
}

}  // namespace brume
