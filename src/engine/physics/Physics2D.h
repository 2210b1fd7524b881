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
// Every query walks the colliders in creation order and tests each against its transform as it is
// at that moment (there is no synchronisation step), so a collider made, moved, disabled or
// destroyed a moment earlier is seen as it is now. Ties go to the earlier collider.

#include <limits>
#include <string>
#include <vector>

#include "engine/math/Vector.h"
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
    const std::vector<Collider2D*>& colliders() const { return colliders_; }

private:
    friend class Collider2D;
    void Register(Collider2D* collider);
    void Unregister(Collider2D* collider);
    void MarkCandidatesStale() { candidatesStale_ = true; }
    // The colliders a query may see, in creation order: every one between its enable and disable
    // steps, and any other that would be seen now (one made inside an activation batch, before its
    // enable step). A collider becomes visible only through its enable step or inside such a batch,
    // so the list misses none; queries still check each collider's flags.
    const std::vector<Collider2D*>& candidates() const;

    template <class OnHit>
    void ForEachBoxHit(Vector2 origin, Vector2 size, float angle, Vector2 direction, float distance,
                       int layerMask, OnHit&& onHit) const;

    ProjectSettings settings_;
    std::vector<Collider2D*> colliders_;  // creation order; each unregisters itself when it goes
    mutable std::vector<Collider2D*> candidates_;
    mutable bool candidatesStale_ = true;
};

}  // namespace engine
