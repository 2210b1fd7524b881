#include "app/BootLoader.h"

#include "app/StartupScenes.h"
#include "engine/io/Log.h"
#include "engine/res/RegisterComponent.h"
#include "engine/scene/Runtime.h"

namespace duel {

void BootLoader::Register() { engine::RegisterComponent<BootLoader>("BootLoader"); }

void BootLoader::Start() { StartCoroutine(LoadGameScene()); }

engine::Routine BootLoader::LoadGameScene() {
    auto load = engine::Runtime::Current().scenes().LoadSceneAsync(kGameScene);
    co_await load;
    // A successful single-mode load has destroyed this object, and this routine with it.
    if (load->failed()) engine::Log::Error("BootLoader: the game scene did not load: " + load->error());
}

}  // namespace duel
