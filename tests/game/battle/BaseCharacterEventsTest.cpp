/*
 * Registers methods by name on receiver objects, sends a fighter's events and compares the calls
 * that were made. Every receiver appends its object's name and the method's name to one list
 * shared through the fixture, so a single comparison proves who ran, which method ran and in what
 * order. The tests cover replacement, removal, a registry changed in the middle of a send, and
 * destroyed receivers.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/res/RegisterComponent.h"
#include "game/battle/FighterWorld.h"

namespace game {
namespace {

using fighter_world::FighterWorld;

// A receiver that writes down which of its methods ran; one of them changes the registry.
class Listener : public engine::Behaviour {
public:
    // Points to the fixture's list and must be set before an event is sent, since the handlers use
    // it without a check; Receiver does this.
    std::vector<std::string>* calls = nullptr;
    BaseCharacter* fighter = nullptr;
    void OnPing() { calls->push_back(gameObject().name() + ".OnPing"); }
    void OnPong() { calls->push_back(gameObject().name() + ".OnPong"); }
    // Rewires the event while it is being sent.
    void OnRewire() {
        // The call is recorded before the registry changes, so the entry exists whatever the
        // rewiring does to the send in progress.
        calls->push_back(gameObject().name() + ".OnRewire");
        fighter->UnRegisterEvent("Hit", &gameObject());
        fighter->RegisterEvent("Hit", engine::SceneObject::Create("late"), "OnPing");
    }
};

class BaseCharacterEventsTest : public testing::Test {
protected:
    BaseCharacterEventsTest() {
        // The static runs this once per process, although a new fixture is built for each test.
        // The methods are registered too, because events name them by string.
        static const bool registered = [] {
            engine::RegisterComponent<Listener>("EventsTestListener");
            auto& registry = engine::ComponentRegistry::Instance();
            registry.AddMethod<Listener>("OnPing", &Listener::OnPing);
            registry.AddMethod<Listener>("OnPong", &Listener::OnPong);
            registry.AddMethod<Listener>("OnRewire", &Listener::OnRewire);
            return true;
        }();
        (void)registered;
        fighter = world.SpawnPlayer();
    }

    engine::SceneObject* Receiver(const char* name) {
        engine::SceneObject* object = engine::SceneObject::Create(name);
        auto* listener = object->AddComponent<Listener>();
        listener->calls = &calls;
        listener->fighter = fighter;
        return object;
    }

    FighterWorld world;
    BaseCharacter* fighter = nullptr;
    std::vector<std::string> calls;
};

TEST_F(BaseCharacterEventsTest, ReceiversAreCalledInOrderAndAReRegistrationReplacesTheMethod) {
    engine::SceneObject* a = Receiver("a");
    engine::SceneObject* b = Receiver("b");
    fighter->RegisterEvent("Hit", a, "OnPing");
    fighter->RegisterEvent("Hit", b, "OnPing");
    fighter->RegisterEvent("Hit", a, "OnPong");  // same object: its method changes, its place stays
    fighter->SendEvent("Hit");
    EXPECT_EQ(calls, (std::vector<std::string>{"a.OnPong", "b.OnPing"}));

    // With a removed, only b may answer; the unknown event must neither add a call nor disturb the
    // registrations of "Hit".
    calls.clear();
    fighter->UnRegisterEvent("Hit", a);
    fighter->UnRegisterEvent("Never", a);  // unknown events do nothing
    fighter->SendEvent("Never");
    fighter->SendEvent("Hit");
    EXPECT_EQ(calls, (std::vector<std::string>{"b.OnPing"}));
}

TEST_F(BaseCharacterEventsTest, ASendWorksOnACopyOfTheListTakenBeforeTheFirstCall) {
    engine::SceneObject* a = Receiver("a");
    engine::SceneObject* b = Receiver("b");
    fighter->RegisterEvent("Hit", a, "OnRewire");
    fighter->RegisterEvent("Hit", b, "OnPing");
    fighter->SendEvent("Hit");
    // a removed itself and added "late", which has no listener: b still ran from the copy.
    EXPECT_EQ(calls, (std::vector<std::string>{"a.OnRewire", "b.OnPing"}));
}

TEST_F(BaseCharacterEventsTest, DestroyedReceiversAreSkippedAndTheOthersStillCalled) {
    engine::SceneObject* a = Receiver("a");
    engine::SceneObject* b = Receiver("b");
    engine::SceneObject* c = Receiver("c");
    fighter->RegisterEvent("Hit", a, "OnPing");
    fighter->RegisterEvent("Hit", b, "OnPing");
    fighter->RegisterEvent("Hit", c, "OnPing");
    // Destroy only marks the object until the next pass, so the two sends meet b in two different
    // conditions. Each must give a then c, which makes four calls in all.
    engine::SceneObject::Destroy(b);
    fighter->SendEvent("Hit");  // b is waiting for the destruction pass
    world.harness().Tick();
    fighter->SendEvent("Hit");  // b is gone
    EXPECT_EQ(calls, (std::vector<std::string>{"a.OnPing", "c.OnPing", "a.OnPing", "c.OnPing"}));
}

}  // namespace
}  // namespace game
