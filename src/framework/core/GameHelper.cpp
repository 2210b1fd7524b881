/*
 * Stateless helpers for random values, child lists, plane geometry, UI rectangle sizing and scene
 * names. Overloads funnel into one another: degrees come from the radian version, the 2D rotation
 * from the 3D one, and image sizing from rectangle sizing once the sprite's aspect is known.
 * Aspect here means height over width throughout. Functions that take a scene object, rectangle or
 * image pointer treat null as nothing to do.
 */
#include "framework/core/GameHelper.h"

#include <cmath>
#include <optional>

#include "engine/res/Sprite.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/TreeSearch.h"

namespace brume {

float GameHelper::GetRandom1(float min, float max) {
    return GetRandom1(min, max, engine::Runtime::Current().random());
}

float GameHelper::GetRandom1(float min, float max, engine::Random& random) {
    // The value is drawn before the coin, so swapping the two would change the results of a seeded
    // source. With 2 and 5 the result lies in [2, 5] or [-5, -2].
    const float value = random.Range(min, max);
    return random.Range(0, 2) == 0 ? -value : value;
}

std::vector<engine::Transform*> GameHelper::GetAllChilds(const engine::Transform* t) {
    std::vector<engine::Transform*> children;
    if (t == nullptr) return children;
    for (int i = 0; i < t->childCount(); ++i) children.push_back(t->GetChild(i));
    return children;
}

void GameHelper::DeleteAllChilds(const engine::Transform* t) { detail::DestroyAllChildren(t); }

void GameHelper::OrderByY(engine::Transform* t) {
    if (t == nullptr) return;
    const engine::Vector3 p = t->position();
    // A y of 50 gives a z of 0.5; x and y are written back unchanged.
    t->SetPosition({p.x, p.y, 0.01f * p.y});
}

float GameHelper::GetAngleInRadian(engine::Vector2 a, engine::Vector2 b) {
    return std::atan2(b.y - a.y, b.x - a.x);
}

float GameHelper::GetAngleInRadian(engine::Vector3 a, engine::Vector3 b) {
    // z is ignored. From (0, 0) to (0, 2) this is atan2(2, 0), a quarter turn; atan2 keeps the
    // quadrant, so results span -pi to pi.
    return std::atan2(b.y - a.y, b.x - a.x);
}

float GameHelper::GetAngleInDegree(engine::Vector2 a, engine::Vector2 b) {
    return GetAngleInRadian(a, b) * kRad2Deg;
}

float GameHelper::GetAngleInDegree(engine::Vector3 a, engine::Vector3 b) {
    return GetAngleInRadian(a, b) * kRad2Deg;
}

float GameHelper::GetAngleInDegree(engine::Vector3 v) { return std::atan2(v.y, v.x) * kRad2Deg; }

engine::Vector2 GameHelper::Rotate(engine::Vector2 v, float angle) {
    const engine::Vector3 turned = Rotate(engine::Vector3(v), angle);
    return {turned.x, turned.y};
}

engine::Vector3 GameHelper::Rotate(engine::Vector3 v, float angle) {
    // About -z: the usual counter-clockwise rotation by -angle.
    const float radians = angle / kRad2Deg;
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    // For (1, 0, 5) and 90 degrees, c is about 0 and s is 1, which gives (0, -1, 5): z passes
    // through.
    return {v.x * c + v.y * s, -v.x * s + v.y * c, v.z};
}

void GameHelper::SetSizeByWidth(engine::RectTransform* rect, float width, float aspect) {
    if (rect != nullptr) rect->SetSizeDelta({width, width * aspect});
}

void GameHelper::SetSizeByHeight(engine::RectTransform* rect, float height, float aspect) {
    // The aspect divides here, so it must not be zero: height 100 with aspect 0.5 gives a width of
    // 200.
    if (rect != nullptr) rect->SetSizeDelta({height / aspect, height});
}

namespace {

// The image's sprite's bounds height over width, or nullopt without a sprite (or without a rectangle
// to size).
std::optional<float> SpriteAspect(const engine::Image* image) {
    // The rectangle is tested here too, so the callers can pass it on whenever an aspect comes
    // back.
    if (image == nullptr || !image->sprite() || image->GetComponent<engine::RectTransform>() == nullptr) {
        return std::nullopt;
    }
    const engine::Vector2 bounds = image->sprite()->boundsSize();
    // Bounds 4 wide and 2 high give 0.5, so a requested width of 300 becomes 300 x 150. Only the
    // ratio matters, so the unit of the bounds cancels out.
    return bounds.y / bounds.x;
}

}  // namespace

void GameHelper::SetSizeByWidth(engine::Image* image, float width) {
    if (const auto aspect = SpriteAspect(image))
        SetSizeByWidth(image->GetComponent<engine::RectTransform>(), width, *aspect);
}

void GameHelper::SetSizeByHeight(engine::Image* image, float height) {
    if (const auto aspect = SpriteAspect(image)) {
        SetSizeByHeight(image->GetComponent<engine::RectTransform>(), height, *aspect);
    }
}

engine::Vector2 GameHelper::GetPivot(const engine::Sprite& sprite) {
    // Sprites keep their pivot normalised to their rectangle already.
    return sprite.pivot;
}

void GameHelper::SetPivot(engine::SceneObject* obj) {
    if (obj == nullptr) return;
    auto* rect = obj->GetComponent<engine::RectTransform>();
    const auto* image = obj->GetComponent<engine::Image>();
    if (rect == nullptr || image == nullptr || !image->sprite()) return;
    const engine::Vector2 oldPivot = rect->pivot();
    const engine::Vector2 newPivot = GetPivot(*image->sprite());
    const engine::Vector2 size = rect->sizeDelta();
    // A pivot going from (0.5, 0.5) to (0.5, 0) on a 100 x 200 rectangle shifts the position by
    // (0, -100). The old pivot has to be read before SetPivot replaces it, or the shift would be
    // zero.
    const engine::Vector2 shift{(newPivot.x - oldPivot.x) * size.x, (newPivot.y - oldPivot.y) * size.y};
    rect->SetPivot(newPivot);
    rect->SetAnchoredPosition(rect->anchoredPosition() + shift);
}

std::vector<std::string> GameHelper::GetAllScenes() {
    std::vector<std::string> names;
    for (const engine::Scene* scene : engine::Runtime::Current().scenes().loadedScenes())
        names.push_back(scene->name());
    return names;
}

}  // namespace brume
