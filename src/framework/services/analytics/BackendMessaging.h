#pragma once
// Receives the mobile backend's messaging token and pushed messages and announces them through
// static events; the attribution back end passes the token on for uninstall measurement. Designers
// place it in a scene; it subscribes once the backend is usable.
//
// The backend's notices come on another thread: they reach the game through the main-thread
// queue, where the token is stored and the event raised in one step.

#include <string>

#include "engine/rt/MulticastDelegate.h"
#include "engine/scene/Component.h"
#include "engine/sdk/MobileBackend.h"

namespace brume {

class BackendMessaging : public engine::Behaviour {
public:
    static engine::MulticastDelegate<std::string> EventOnTokenReceived;
    static engine::MulticastDelegate<engine::MessagingMessage> EventOnMessageReceived;
    // The last token received; empty until one came.
    static std::string BackendMessagingToken;

    // Subscribes to the backend's notices.
    void Init();
    // Main thread: stores the token, then announces it.
    void OnTokenReceived(const std::string& token);
    void OnMessageReceived(const engine::MessagingMessage& message);

protected:
    void Start() override;
};

}  // namespace brume
