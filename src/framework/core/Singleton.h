#pragma once
// A plain singleton: one T made by its parameterless constructor the first time the class is used,
// kept for the rest of the run. Each new engine context is a new launch, so it starts without one.
//
//   class SaveGameManager : public brume::Singleton<SaveGameManager> { ... };
//   SaveGameManager::I()->Save(true, true, true);

#include <memory>

#include "engine/scene/StaticReset.h"

namespace brume {

template <class T>
class Singleton {
public:
    static T* instance() {
        std::unique_ptr<T>& object = slot();
        if (!object) object = std::make_unique<T>();
        return object.get();
    }
    static T* I() { return instance(); }

protected:
    Singleton() = default;

private:
    static std::unique_ptr<T>& slot() {
        static std::unique_ptr<T> object;
        static const engine::StaticResetRegistration reset{[] { slot().reset(); }};
        (void)reset;
        return object;
    }
};

}  // namespace brume
