#pragma once
// Records the scene manager's loads and unloads as events, in the order they are carried out:
//   loaded(<build index>, <name>, Single|Additive)
//   unloaded(<build index>, <name>)
// Observers that were installed before it keep being called; they are put back when it goes.
// It must go before the scene manager does (the harness orders that).

#include "engine/scene/SceneManager.h"
#include "engine/testkit/EventRecorder.h"

namespace engine::testkit {

class SceneRecorder {
public:
    explicit SceneRecorder(SceneManager& scenes);
    ~SceneRecorder();
    SceneRecorder(const SceneRecorder&) = delete;
    SceneRecorder& operator=(const SceneRecorder&) = delete;

    const EventRecorder& events() const { return events_; }
    EventRecorder& events() { return events_; }

private:
    SceneManager& scenes_;
    EventRecorder events_;
    decltype(SceneManager::onSceneLoaded) previousLoaded_;
    decltype(SceneManager::onSceneUnloaded) previousUnloaded_;
};

}  // namespace engine::testkit
