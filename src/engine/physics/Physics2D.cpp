/*
 * Answers ray and box queries in three steps: Sync files the queued colliders again, the index
 * narrows the candidates by their bounds, and an exact shape test decides. The queue links both
 * ways, since a collider stores its own position in it, and whatever moves an entry must update
 * that number. Queries are const for callers but change the index, the queue and the index's
 * result vector, so even two queries need to take turns on one module.
 */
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

// The nearest hit a ray has met so far; an equal distance goes to the earlier collider.
class NearestHit final : public ColliderIndex::RayVisitor {
public:
    NearestHit(Vector2 origin, Vector2 unit, float reach) : origin_(origin), unit_(unit), reach_(reach) {}

    // Candidates arrive in no particular order, so creation order settles ties: at an equal
    // distance, order 5 replaces order 9. The answer is infinity until something is hit, which
    // keeps the index from passing over a candidate too early.
    float Offer(const ColliderIndex::Found& candidate) override {
        Collider2D* collider = candidate.collider;
        if (collider->isQueryable()) {
            const auto d = RayDistance(collider->worldShape(), origin_, unit_, reach_);
            if (d && (!best_ || *d < best_.distance || (*d == best_.distance && candidate.order < order_))) {
                best_ = {collider, &collider->transform(), origin_ + unit_ * *d, *d};
                order_ = candidate.order;
            }
        }
        return best_ ? best_.distance : Physics2D::kInfinity;
    }
    const RaycastHit2D& best() const { return best_; }

private:
    Vector2 origin_;
    Vector2 unit_;
    float reach_;
    RaycastHit2D best_;
    uint64_t order_ = 0;
};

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
    // Colliders still registered would otherwise keep a pointer to a destroyed module.
    for (Collider2D* collider : colliders()) collider->world_ = nullptr;
}

void Physics2D::SetSettings(ProjectSettings settings) {
    settings_ = std::move(settings);
    // Without a current runtime the settings are still stored, but no clock takes the fixed step.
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

// The collider gets its id at once but is only queued; its layer and shape are first read by a
// later Sync, once it is attached.
void Physics2D::Register(Collider2D* collider) {
    collider->world_ = this;
    collider->id_ = index_.Add(collider);
    listedStale_ = true;
    Queue(collider);
}

void Physics2D::Unregister(Collider2D* collider) {
    index_.Remove(collider->id_);
    // The slot is blanked, not erased, because erasing would shift the later colliders away from
    // the positions they store. Sync skips the null and closes the gap.
    if (collider->queued_ != Collider2D::kNone) queue_[collider->queued_] = nullptr;
    collider->queued_ = Collider2D::kNone;
    collider->id_ = Collider2D::kNone;
    collider->world_ = nullptr;
    listedStale_ = true;
}

void Physics2D::Queue(Collider2D* collider) {
    // However many changes are reported between two queries, a collider waits in the queue once
    // and is filed once.
    if (collider->queued_ != Collider2D::kNone) return;
    collider->queued_ = static_cast<uint32_t>(queue_.size());
    queue_.push_back(collider);
}

const std::vector<Collider2D*>& Physics2D::colliders() const {
    // Only Register and Unregister make the list stale. It is rebuilt in the same vector, so a
    // reference kept by a caller sees its contents change.
    if (listedStale_) {
        index_.Known(listed_);
        listedStale_ = false;
    }
    return listed_;
}

void Physics2D::Sync() const {
    // A collider not attached to an object yet stays queued until it is.
    size_t kept = 0;
    for (Collider2D* collider : queue_) {
        if (!collider) continue;
        if (!collider->isAttached()) {
            // With the queue [A, null, B] and only B unattached, B moves to slot 0 and must store
            // 0, or Unregister would later blank the wrong slot.
            collider->queued_ = static_cast<uint32_t>(kept);
            queue_[kept++] = collider;
            continue;
        }
        collider->queued_ = Collider2D::kNone;
        File(*collider);
    }
    queue_.resize(kept);
}

void Physics2D::File(Collider2D& collider) const {
    collider.Watch();
    // Either flag is enough to be filed, so the index can hold colliders that are not queryable
    // now. That is why both kinds of query test isQueryable again.
    if (collider.live_ || collider.isQueryable()) {
        index_.File(collider.id_, collider.gameObject().layer(), collider.shapeNow().bounds);
    } else {
        index_.Withdraw(collider.id_);
    }
}

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask) const {
    Sync();
    const Vector2 unit = direction.normalized();
    // A negative distance becomes 0, which leaves only the origin to test.
    const float reach = std::max(distance, 0.0f);
    NearestHit nearest(origin, unit, reach);
    index_.AlongRay(static_cast<uint32_t>(layerMask), origin, unit, reach, nearest);
    return nearest.best();
}

// Hands hits to onHit until it returns false. The loop walks the index's own vector, which the
// next query overwrites, so onHit must not start another query on this module.
template <class OnHit>
void Physics2D::ForEachBoxHit(Vector2 origin, Vector2 size, float angle, Vector2 direction, float distance,
                              int layerMask, OnHit&& onHit) const {
    // A direction with distance 0, or a distance with a zero direction, sweeps nothing and is not
    // logged.
    if (distance != 0.0f && direction.normalized() != Vector2::zero()) {
        Log::Once(LogLevel::Error,
                  "Physics2D: swept box casts are not supported; testing the box where it stands");
    }
    Sync();
    const OrientedBox box = MakeBox(origin, size, angle);
    const Aabb boxBounds = BoundsOf(box);
    // In creation order, each with bounds that overlap the box's.
    for (const ColliderIndex::Found& found :
         index_.Overlapping(static_cast<uint32_t>(layerMask), boxBounds)) {
        Collider2D* collider = found.collider;
        if (!collider->isQueryable()) continue;
        const Collider2D::WorldShape& now = collider->shapeNow();
        // Overlapping bounds do not settle it: the bounds of a turned box include corners the box
        // itself does not reach.
        if (!Overlaps(box, now.shape)) continue;
        // Bounds from 0 to 4 and from 3 to 7 on x share 3 to 4, so the point gets x 3.5.
        const RaycastHit2D hit{collider, &collider->transform(),
                               Aabb::Intersection(boxBounds, now.bounds).center(), 0.0f};
        if (!onHit(hit)) return;
    }
}

RaycastHit2D Physics2D::BoxCast(Vector2 origin, Vector2 size, float angle, Vector2 direction, float distance,
                                int layerMask) const {
    // Stays a default hit, which tests false, when nothing overlaps.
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
