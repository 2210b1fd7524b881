#include "engine/physics/Physics2D.h"

#include <algorithm>

#include "engine/io/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Overlap.h"
#include "engine/physics/RayIntersect.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

bool InMask(const Collider2D& collider, int layerMask) {
    return (static_cast<unsigned>(layerMask) >> collider.gameObject().layer() & 1u) != 0;
}

// Layer first: it is one load, and most queries name few layers.
bool Sees(const Collider2D& collider, int layerMask) {
    return InMask(collider, layerMask) && collider.isQueryable();
}

}  // namespace

Physics2D& Physics2D::Current() { return Runtime::Current().Module<Physics2D>(); }

Physics2D::Physics2D() {
    auto loaded = ProjectSettings::Load(ProjectSettings::DefaultPath());
    if (auto* error = std::get_if<std::string>(&loaded)) {
        Log::Error("Project settings: " + *error + "; using the fallback settings");
        SetSettings(ProjectSettings::Fallback());
    } else {
        SetSettings(std::get<ProjectSettings>(std::move(loaded)));
    }
}

Physics2D::~Physics2D() {
    for (Collider2D* collider : colliders_) collider->world_ = nullptr;
}

void Physics2D::SetSettings(ProjectSettings settings) {
    settings_ = std::move(settings);
    if (Runtime* rt = Runtime::TryCurrent()) rt->time().SetFixedDeltaTime(settings_.fixedDeltaTime);
}

bool Physics2D::LoadSettings(const std::string& path) {
    auto loaded = ProjectSettings::Load(path);
    if (auto* error = std::get_if<std::string>(&loaded)) {
        Log::Error("Project settings: " + *error);
        return false;
    }
    SetSettings(std::get<ProjectSettings>(std::move(loaded)));
    return true;
}

void Physics2D::Register(Collider2D* collider) {
    collider->world_ = this;
    colliders_.push_back(collider);
    candidatesStale_ = true;
}

void Physics2D::Unregister(Collider2D* collider) {
    const auto it = std::find(colliders_.begin(), colliders_.end(), collider);
    if (it != colliders_.end()) colliders_.erase(it);
    collider->world_ = nullptr;
    candidatesStale_ = true;
}

const std::vector<Collider2D*>& Physics2D::candidates() const {
    if (candidatesStale_) {
        candidates_.clear();
        for (Collider2D* c : colliders_) {
            if (c->live_ || c->isQueryable()) candidates_.push_back(c);
        }
        candidatesStale_ = false;
    }
    return candidates_;
}

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask) const {
    const Vector2 unit = direction.normalized();
    const float reach = std::max(distance, 0.0f);
    RaycastHit2D best;
    for (Collider2D* collider : candidates()) {
        if (!Sees(*collider, layerMask)) continue;
        const auto d = RayDistance(collider->worldShape(), origin, unit, reach);
        if (!d || (best && *d >= best.distance)) continue;
        best = {collider, &collider->transform(), origin + unit * *d, *d};
        if (*d == 0.0f) break;  // nothing can be nearer than the origin
    }
    return best;
}

template <class OnHit>
void Physics2D::ForEachBoxHit(Vector2 origin, Vector2 size, float angle, Vector2 direction, float distance,
                              int layerMask, OnHit&& onHit) const {
    if (distance != 0.0f && direction.normalized() != Vector2::zero()) {
        Log::Once(LogLevel::Error,
                  "Physics2D: swept box casts are not supported; testing the box where it stands");
    }
    const OrientedBox box = MakeBox(origin, size, angle);
    const Aabb boxBounds = BoundsOf(box);
    for (Collider2D* collider : candidates()) {
        if (!Sees(*collider, layerMask)) continue;
        const Collider2D::CachedShape& now = collider->shapeNow();
        const Aabb& shapeBounds = now.bounds;
        if (!boxBounds.Overlaps(shapeBounds) || !Overlaps(box, now.shape)) continue;
        const RaycastHit2D hit{collider, &collider->transform(),
                               Aabb::Intersection(boxBounds, shapeBounds).center(), 0.0f};
        if (!onHit(hit)) return;
    }
}

RaycastHit2D Physics2D::BoxCast(Vector2 origin, Vector2 size, float angle, Vector2 direction, float distance,
                                int layerMask) const {
    RaycastHit2D first;
    ForEachBoxHit(origin, size, angle, direction, distance, layerMask, [&first](const RaycastHit2D& hit) {
        first = hit;
        return false;
    });
    return first;
}

size_t Physics2D::BoxCastAll(Vector2 origin, Vector2 size, float angle, Vector2 direction, float distance,
                             int layerMask, std::vector<RaycastHit2D>& results) const {
    results.clear();
    ForEachBoxHit(origin, size, angle, direction, distance, layerMask, [&results](const RaycastHit2D& hit) {
        results.push_back(hit);
        return true;
    });
    return results.size();
}

}  // namespace engine
