#pragma once
// The 2D collision queries and the project's physics settings, one module per engine context.
// There is no simulation: fighters are moved by setting positions, and everything that wants to
// know what it touches asks with a ray or a box.
//
//   auto& physics = Physics2D::Current();
//   RaycastHit2D floor = physics.Raycast(center, Vector2::down(), reach, LayerMask::GetMask("MAP"));
//   std::vector<RaycastHit2D> hits;  // kept by the caller, so repeated casts do not allocate
//   physics.BoxCastAll(box.center, box.size, angle, Vector2::zero(), 0.0f, targetMask, hits);
//
// Every query sees each collider as it is at that moment, so a collider made, moved, disabled or
// destroyed a moment earlier is seen as it is now; hits come in collider creation order, and ties
// go to the earlier collider. To get there fast, a query first files again the colliders that
// changed since the last query (their transforms and the colliders themselves report changes),
// then asks the index for the few whose bounds the box or the ray reach, and tests only those.

#include <limits>
#include <string>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/physics/ColliderIndex.h"
#include "engine/physics/ProjectSettings.h"
#include "engine/physics/RaycastHit2D.h"
#include "engine/scene/RuntimeModule.h"

namespace engine {

class Collider2D;

class Physics2D : public RuntimeModule {
public:
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();
    static constexpr int kAllLayers = ~0;

    // The module of the current engine context; made on first use, with the settings file read.
    static Physics2D& Current();

    // Reads ProjectSettings::DefaultPath(); when that fails the error is logged and the fallback
    // settings apply.
    Physics2D();
    ~Physics2D() override;
    Physics2D(const Physics2D&) = delete;
    Physics2D& operator=(const Physics2D&) = delete;

    // Settings. Taking settings also sets the frame clock's fixed step.
    const ProjectSettings& settings() const { return settings_; }
    const Layers& layers() const { return settings_.layers; }
    void SetSettings(ProjectSettings settings);
    // Reads a settings file; on an error it is logged, false is returned and nothing changes.
    bool LoadSettings(const std::string& path);
    Vector2 gravity() const { return settings_.gravity; }
    void SetGravity(Vector2 gravity) { settings_.gravity = gravity; }

    // The nearest collider on the ray within `distance`; a collider containing the origin is hit at
    // distance 0 with the origin as the point. A zero direction tests the origin only.
    RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance = kInfinity,
                         int layerMask = kAllLayers) const;

    // Box casts. Only the overlap form exists: a box of `size` centred on `origin`, turned by
    // `angle` degrees, tested where it stands (`distance` 0). A hit's point is the centre of the
    // common part of the box's bounds and the collider's bounds, so it lies inside both.
    // The first overlapping collider in creation order:
    RaycastHit2D BoxCast(Vector2 origin, Vector2 size, float angle, Vector2 direction, float distance = 0.0f,
                         int layerMask = kAllLayers) const;
    // Every overlapping collider, in creation order, into `results` (cleared first); returns the
    // count. The vector's storage is reused, so a caller that keeps it does not allocate.
    size_t BoxCastAll(Vector2 origin, Vector2 size, float angle, Vector2 direction, float distance,
                      int layerMask, std::vector<RaycastHit2D>& results) const;

    // The colliders in creation order, including those queries skip now.
    const std::vector<Collider2D*>& colliders() const;

private:
    friend class Collider2D;
    void Register(Collider2D* collider);
    void Unregister(Collider2D* collider);
    // The collider may have changed where or whether queries find it; it is filed again before
    // the next query.
    void Queue(Collider2D* collider);
    // Files every queued collider: in the index under its layer with its current bounds when a
    // query may see it (between its enable and disable steps, or seen now, as one made inside an
    // activation batch before its enable step), out of it otherwise. A collider becomes visible
    // only through its enable step, its object's activation or inside such a batch, and each of
    // those queues it, so the index misses none; queries still check each collider's flags.
    void Sync() const;
    void File(Collider2D& collider) const;

    template <class OnHit>
    void ForEachBoxHit(Vector2 origin, Vector2 size, float angle, Vector2 direction, float distance,
                       int layerMask, OnHit&& onHit) const;

    ProjectSettings settings_;
    mutable ColliderIndex index_;
    mutable std::vector<Collider2D*> queue_;  // null where a queued collider went
    mutable std::vector<Collider2D*> listed_;
    mutable bool listedStale_ = true;
};

}  // namespace engine
