#include "framework/ui/CanvasManager.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"
#include "engine/io/Log.h"
#include "engine/res/Instantiate.h"
#include "engine/res/Resources.h"
#include "engine/res/Template.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/StaticReset.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/services/analytics/TrackingManager.h"
#include "framework/ui/SystemLoadingPopup.h"

namespace brume {
namespace {

using engine::Ref;
using engine::SceneObject;
using ScreenList = std::vector<Ref<BaseUIMenu>>;

// The stack's class-level state; every engine context starts with it empty.
struct StackState {
    Ref<engine::Canvas> uiCanvas;
    Ref<engine::RectTransform> uiRectTrans;
    std::array<Ref<SceneObject>, kUILayerCount> layerContainers;
    std::string defaultDataPath;
    // Closed instances per path; the back of a list is reused first.
    std::unordered_map<std::string, ScreenList> uiCached;
    // Open screens per layer, oldest first.
    std::array<ScreenList, kUILayerCount> openedUIStack;
    Ref<SceneObject> systemLoadingPopup;
};

StackState& State() {
    static StackState state;
    return state;
}

ENGINE_STATIC_RESET([] {
    State() = StackState{};
    CanvasManager::EventOnMenuPushed = {};
    CanvasManager::EventOnMenuPopped = {};
});

int Index(eUILayer layer) { return static_cast<int>(layer); }

// Screens are never destroyed by the stack, but a scene change can take the canvas with them; a
// handle whose screen is gone must never be handed out again.
ScreenList& Live(ScreenList& list) {
    std::erase_if(list, [](const Ref<BaseUIMenu>& screen) {
        return screen.get() == nullptr || screen->gameObject().isPendingDestroy();
    });
    return list;
}

ScreenList& OpenList(eUILayer layer) { return Live(State().openedUIStack[Index(layer)]); }

BaseUIMenu* TopOf(eUILayer layer) {
    ScreenList& list = OpenList(layer);
    return list.empty() ? nullptr : list.back().get();
}

void LogCannotOpen(const std::string& path, const std::string& why) {
    engine::Log::Error("CanvasManager: cannot open screen \"" + path + "\": " + why);
}

// The screen component a template's root carries, when the template is a usable screen.
const BaseUIMenu* ScreenPrototype(const std::string& path, const engine::LoadResult& loaded) {
    auto screenTemplate = std::dynamic_pointer_cast<engine::Template>(loaded.asset);
    if (!screenTemplate) {
        LogCannotOpen(path, loaded.asset ? "the resource is not a template" : loaded.error);
        return nullptr;
    }
    const SceneObject* root = screenTemplate->root();
    const BaseUIMenu* prototype = root ? root->GetComponent<BaseUIMenu>() : nullptr;
    if (!prototype) {
        LogCannotOpen(path, "the template's root carries no screen component");
        return nullptr;
    }
    if (!IsValidUILayer(prototype->UILayer())) {
        LogCannotOpen(path, "the template names layer " + std::to_string(Index(prototype->UILayer())) +
                                ", which is not one of the four screen layers");
        return nullptr;
    }
    return prototype;
}

}  // namespace

// --- Loading -------------------------------------------------------------------------------------

BaseUIMenu* CanvasManager::LoadScreen(const std::string& path) {
    const std::string resource = State().defaultDataPath + path;
    const engine::LoadResult loaded = engine::Resources::TryLoad(resource);
    const BaseUIMenu* prototype = ScreenPrototype(path, loaded);
    if (!prototype) return nullptr;

    SceneObject* container = ContainerForNewScreen(prototype->UILayer());
    if (!container) {
        LogCannotOpen(path, "the stack has no layer containers");
        return nullptr;
    }
    const auto* screenTemplate = static_cast<const engine::Template*>(loaded.asset.get());
    SceneObject* copy = engine::Instantiate(screenTemplate, container);
    BaseUIMenu* screen = copy ? copy->GetComponent<BaseUIMenu>() : nullptr;
    if (!screen) {
        if (copy) SceneObject::Destroy(copy);
        LogCannotOpen(path, "the copy of its template carries no screen component");
        return nullptr;
    }
    screen->UIIdentifier = path;
    return screen;
}

bool CanvasManager::TryCacheUI(const std::string& path) {
    auto found = State().uiCached.find(path);
    if (found != State().uiCached.end() && !Live(found->second).empty()) return true;
    BaseUIMenu* screen = LoadScreen(path);
    if (!screen) return false;
    State().uiCached[path].push_back(screen);
    return true;
}

SceneObject* CanvasManager::ContainerForNewScreen(eUILayer layer) {
    Ref<SceneObject>& container = State().layerContainers[Index(layer)];
    if (!container) {
        // No live layer tree: the stack's instance builds one (the accessor finds the instance on
        // the canvas, or makes one when the scene has none).
        if (CanvasManager* stack = instance()) stack->BuildLayerTree();
    }
    return container.get();
}

// --- Stack operations ----------------------------------------------------------------------------

BaseUIMenu* CanvasManager::Init(std::string resourceRoot, const std::string& firstPath) {
    State().defaultDataPath = std::move(resourceRoot);
    return Push(firstPath);
}

BaseUIMenu* CanvasManager::Push(const std::string& path, InitParams params) {
    if (!TryCacheUI(path)) return nullptr;
    ScreenList& pool = State().uiCached[path];
    BaseUIMenu* screen = pool.back().get();
    pool.pop_back();

    const eUILayer layer = screen->UILayer();
    if (!IsValidUILayer(layer)) {
        // Only the screen's own code can have moved it off the four layers since it was loaded.
        pool.push_back(screen);
        LogCannotOpen(path, "the screen names layer " + std::to_string(Index(layer)));
        return nullptr;
    }
    // A full screen replaces whatever popups were asking for attention; their own closing steps
    // (fade-out, continuations) are skipped on purpose.
    if (layer == eUILayer::Menu && IsPopupShown()) PopAllLayer(eUILayer::Popup);

    screen->gameObject().SetActive(true);
    // In the open list before Init, so that lookups made by Init find the screen.
    OpenList(layer).push_back(screen);
    screen->Init(params);
    screen->ResetActiveTime();
    screen->gameObject().SetAsLastSibling();
    EventOnMenuPushed.Invoke(screen);
    return screen;
}

void CanvasManager::PopSelf(BaseUIMenu* screen, bool destroy) {
    if (!screen || !IsValidUILayer(screen->UILayer())) return;
    const eUILayer layer = screen->UILayer();
    const auto isScreen = [screen](const Ref<BaseUIMenu>& open) { return open.get() == screen; };
    if (std::ranges::none_of(OpenList(layer), isScreen)) return;

    if (layer == eUILayer::Menu) {
        TrackingManager::I()->TrackMenuActiveTime(screen->UIIdentifier, screen->MenuActiveTime);
    }
    // Looked up again: the report ran outside code that may have changed the list.
    ScreenList& open = OpenList(layer);
    if (auto it = std::ranges::find_if(open, isScreen); it != open.end()) open.erase(it);

    if (destroy) {
        SceneObject::Destroy(&screen->gameObject());
    } else {
        screen->gameObject().SetActive(false);
        State().uiCached[screen->UIIdentifier].push_back(screen);
    }
    EventOnMenuPopped.Invoke(screen);
}

void CanvasManager::PopAllLayer(eUILayer layer) {
    if (!IsValidUILayer(layer)) return;
    // A copy: screens may open or close others while they close.
    const ScreenList open = OpenList(layer);
    for (auto it = open.rbegin(); it != open.rend(); ++it) {
        if (BaseUIMenu* screen = it->get()) screen->Pop();
    }
}

// --- Lookups -------------------------------------------------------------------------------------

BaseUIMenu* CanvasManager::GetMenu(const std::string& path, bool create) {
    if (BaseUIMenu* open = IsSpecificUIShown(path)) return open;
    auto found = State().uiCached.find(path);
    if (found != State().uiCached.end() && !Live(found->second).empty()) return found->second.back().get();
    if (!create || !TryCacheUI(path)) return nullptr;
    return State().uiCached[path].back().get();
}

BaseUIMenu* CanvasManager::IsSpecificUIShown(const std::string& path) {
    for (int layer = 0; layer < kUILayerCount; ++layer) {
        for (const Ref<BaseUIMenu>& screen : OpenList(static_cast<eUILayer>(layer))) {
            if (screen->UIIdentifier == path) return screen.get();
        }
    }
    return nullptr;
}

bool CanvasManager::IsPopupShown() { return !OpenList(eUILayer::Popup).empty(); }

BaseUIMenu* CanvasManager::GetCurrentMenu(eUILayer highestLayer) {
    const int highest = std::min(Index(highestLayer), kUILayerCount - 1);
    for (int layer = highest; layer >= 0; --layer) {
        if (BaseUIMenu* top = TopOf(static_cast<eUILayer>(layer))) return top;
    }
    return nullptr;
}

BaseUIMenu* CanvasManager::GetCurrentMenuByLayer(eUILayer layer) {
    return IsValidUILayer(layer) ? TopOf(layer) : nullptr;
}

// --- Loading overlay -----------------------------------------------------------------------------

void CanvasManager::ShowSystemLoadingPopup(bool show) {
    Ref<SceneObject>& overlay = State().systemLoadingPopup;
    if (!overlay) {
        // Beside "UI" on the canvas object, so that it draws above every layer.
        ContainerForNewScreen(eUILayer::AlwaysOnTop);
        engine::RectTransform* root = uiRoot();
        SceneObject* canvasObject = root ? root->gameObject().parent() : nullptr;
        if (!canvasObject) {
            engine::Log::Error("CanvasManager: no canvas to hold the loading overlay");
            return;
        }
        SceneObject* created = SceneObject::Create(SystemLoadingPopup::kObjectName, canvasObject);
        created->transform().SetLocalPosition({0.0f, 0.0f, 0.0f});
        created->transform().SetLocalScale({1.0f, 1.0f, 1.0f});
        auto* rect = created->AddComponent<engine::RectTransform>();
        rect->Stretch();
        rect->SetAnchoredPosition({0.0f, 0.0f});
        created->AddComponent<SystemLoadingPopup>();
        overlay = created;
    }
    overlay->SetActive(show);
}

// --- State ---------------------------------------------------------------------------------------

const std::string& CanvasManager::defaultDataPath() { return State().defaultDataPath; }

engine::Canvas* CanvasManager::uiCanvas() { return State().uiCanvas.get(); }

engine::RectTransform* CanvasManager::uiRoot() { return State().uiRectTrans.get(); }

SceneObject* CanvasManager::layerContainer(eUILayer layer) {
    return IsValidUILayer(layer) ? State().layerContainers[Index(layer)].get() : nullptr;
}

std::vector<BaseUIMenu*> CanvasManager::openedScreens(eUILayer layer) {
    std::vector<BaseUIMenu*> out;
    if (!IsValidUILayer(layer)) return out;
    for (const Ref<BaseUIMenu>& screen : OpenList(layer)) out.push_back(screen.get());
    return out;
}

std::vector<BaseUIMenu*> CanvasManager::cachedScreens(const std::string& path) {
    std::vector<BaseUIMenu*> out;
    auto found = State().uiCached.find(path);
    if (found == State().uiCached.end()) return out;
    for (const Ref<BaseUIMenu>& screen : Live(found->second)) out.push_back(screen.get());
    return out;
}

SceneObject* CanvasManager::systemLoadingPopup() { return State().systemLoadingPopup.get(); }

// --- The instance --------------------------------------------------------------------------------

void CanvasManager::Awake() { BuildLayerTree(); }

void CanvasManager::BuildLayerTree() {
    State().uiCanvas = GetComponent<engine::Canvas>();
    SceneObject& root = engine::StretchedChild(gameObject(), engine::Canvas::kLayerRootName);
    State().uiRectTrans = root.GetComponent<engine::RectTransform>();
    // In value order, so that each container's child index is its layer's value.
    for (int layer = 0; layer < kUILayerCount; ++layer) {
        State().layerContainers[layer] =
            &engine::StretchedChild(root, UILayerName(static_cast<eUILayer>(layer)));
    }
}

void CanvasManager::Update() {
    // Two stacks on one scene would count every second twice; only the registered one steps.
    if (instance() != this) return;
    AccrueTopMenuTime();
    const SceneObject* overlay = State().systemLoadingPopup.get();
    if (overlay && overlay->activeInHierarchy()) return;
    RouteBackKey();
}

void CanvasManager::AccrueTopMenuTime() {
    // Only the top full screen accrues, also while popups or the loading overlay cover it.
    if (BaseUIMenu* top = TopOf(eUILayer::Menu)) {
        top->UpdateActiveTime(static_cast<float>(engine::Time::unscaledDeltaTime()));
    }
}

void CanvasManager::RouteBackKey() {
    const float now = static_cast<float>(engine::Time::unscaledTime());
    if (!engine::Input::hasFocus() || !engine::Input::GetKey(engine::KeyCode::Escape)) return;
    if (!(mLastBackeyTime < now)) return;
    // A held key repeats at most once per interval; the first press acts at once.
    mLastBackeyTime = now + kBackKeyInterval;
    if (BaseUIMenu* top = GetCurrentMenu(eUILayer::AlwaysOnTop)) top->HandleSafeChoice();
}

}  // namespace brume
