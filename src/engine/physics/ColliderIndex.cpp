#include "engine/physics/ColliderIndex.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

namespace engine {
namespace {

constexpr float kInfinity = std::numeric_limits<float>::infinity();
// A layer gets a grid when it holds more colliders than this, and drops it below the second
// figure; the gap keeps a layer near one figure from building and dropping it over and over.
constexpr size_t kGridAbove = 32;
constexpr size_t kGridBelow = 16;
// A collider covering more cells than this goes to the layer's list of large ones, and a box
// query covering more falls back to the flat arrays.
constexpr int64_t kMaxCellsPerCollider = 16;
constexpr int64_t kMaxCellsPerQuery = 64;
// A ray step looks at up to nine cells: a ray of more steps than the layer has colliders for
// this many cells each is tested on the flat arrays instead.
constexpr double kCellsPerRayStep = 8.0;
// A rectangle reaching past this cell coordinate counts as large, so that cell coordinates never
// overflow and the filed cells always cover their colliders.
constexpr double kCellLimit = double{1 << 28};

bool IsFinite(Vector2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }
bool IsFinite(const Aabb& b) { return IsFinite(b.min) && IsFinite(b.max); }

float Largest(float a, float b, float c, float d) {
    return std::max(std::max(std::abs(a), std::abs(b)), std::max(std::abs(c), std::abs(d)));
}

// How far the shape tests may place a point outside a collider's bounds through float rounding:
// far more than that, relative to the size of the numbers, so the prefilter never drops a collider
// that the exact test would hit.
float Slack(const Aabb& b, Vector2 origin) {
    return 1e-4f * (1.0f + std::max(Largest(b.min.x, b.max.x, b.min.y, b.max.y),
                                    std::max(std::abs(origin.x), std::abs(origin.y))));
}

// Whether the part [0, length] of the ray may touch the rectangle (slab method, on the
// rectangle grown by the slack). A zero `unit` tests the origin alone; `reach` holds that part.
bool RayMayMeet(const Aabb& b, Vector2 origin, Vector2 unit, float length, const Aabb& reach) {
    if (!IsFinite(b)) return true;
    const float slack = Slack(b, origin);
    const float lo[2] = {b.min.x - slack, b.min.y - slack};
    const float hi[2] = {b.max.x + slack, b.max.y + slack};
    if (lo[0] > reach.max.x || hi[0] < reach.min.x || lo[1] > reach.max.y || hi[1] < reach.min.y)
        return false;
    const float o[2] = {origin.x, origin.y};
    const float v[2] = {unit.x, unit.y};
    float enter = 0.0f;
    float leave = length;
    for (int i = 0; i < 2; ++i) {
        if (v[i] == 0.0f) {
            if (o[i] < lo[i] || o[i] > hi[i]) return false;
            continue;
        }
        float t0 = (lo[i] - o[i]) / v[i];
        float t1 = (hi[i] - o[i]) / v[i];
        if (t0 > t1) std::swap(t0, t1);
        enter = std::max(enter, t0);
        leave = std::min(leave, t1);
        if (enter > leave) return false;
    }
    return true;
}

// The box around the part [0, length] of a ray, grown by the slack; everything for a ray without
// an end.
Aabb ReachOf(Vector2 origin, Vector2 unit, float length) {
    if (!std::isfinite(length)) return {{-kInfinity, -kInfinity}, {kInfinity, kInfinity}};
    const Vector2 end = origin + unit * length;
    const Aabb segment{{std::min(origin.x, end.x), std::min(origin.y, end.y)},
                       {std::max(origin.x, end.x), std::max(origin.y, end.y)}};
    if (!IsFinite(segment)) return {{-kInfinity, -kInfinity}, {kInfinity, kInfinity}};
    const float slack = Slack(segment, origin);
    return {{segment.min.x - slack, segment.min.y - slack}, {segment.max.x + slack, segment.max.y + slack}};
}

double CellOf(double inverse, float v) { return std::floor(static_cast<double>(v) * inverse); }

}  // namespace

ColliderIndex::ColliderIndex() = default;

// ---- colliders ----------------------------------------------------------------------------------

uint32_t ColliderIndex::Add(Collider2D* collider) {
    uint32_t id;
    if (freeIds_.empty()) {
        id = static_cast<uint32_t>(entries_.size());
        entries_.emplace_back();
    } else {
        id = freeIds_.back();
        freeIds_.pop_back();
    }
    entries_[id] = Entry{};
    entries_[id].collider = collider;
    entries_[id].order = nextOrder_++;
    return id;
}

void ColliderIndex::Remove(uint32_t id) {
    Withdraw(id);
    entries_[id].collider = nullptr;
    freeIds_.push_back(id);
}

void ColliderIndex::File(uint32_t id, int layer, const Aabb& bounds) {
    Entry& e = entries_[id];
    if (e.layer == layer) {
        Move(id, bounds);
        return;
    }
    if (e.layer >= 0) Erase(id);
    Insert(layer, id, bounds);
}

void ColliderIndex::Withdraw(uint32_t id) {
    if (entries_[id].layer >= 0) Erase(id);
}

void ColliderIndex::Known(std::vector<Collider2D*>& out) const {
    std::vector<const Entry*> known;
    for (const Entry& e : entries_) {
        if (e.collider) known.push_back(&e);
    }
    std::sort(known.begin(), known.end(), [](const Entry* a, const Entry* b) { return a->order < b->order; });
    out.clear();
    for (const Entry* e : known) out.push_back(e->collider);
}

void ColliderIndex::Insert(int layerIndex, uint32_t id, const Aabb& bounds) {
    Layer& layer = layers_[layerIndex];
    Entry& e = entries_[id];
    e.layer = layerIndex;
    e.bounds = bounds;
    e.slot = static_cast<uint32_t>(layer.ids.size());
    layer.ids.push_back(id);
    layer.bounds.push_back(bounds);
    occupied_ |= 1u << layerIndex;
    if (layer.grid.active()) GridInsert(layer, id);
    Regrid(layer);
}

void ColliderIndex::Erase(uint32_t id) {
    Entry& e = entries_[id];
    Layer& layer = layers_[e.layer];
    if (layer.grid.active()) GridErase(layer, id);
    // The last one takes the freed place.
    const uint32_t last = layer.ids.back();
    layer.ids[e.slot] = last;
    layer.bounds[e.slot] = layer.bounds.back();
    entries_[last].slot = e.slot;
    layer.ids.pop_back();
    layer.bounds.pop_back();
    if (layer.ids.empty()) occupied_ &= ~(1u << e.layer);
    e.layer = -1;
    Regrid(layer);
}

void ColliderIndex::Move(uint32_t id, const Aabb& bounds) {
    Entry& e = entries_[id];
    Layer& layer = layers_[e.layer];
    e.bounds = bounds;
    layer.bounds[e.slot] = bounds;
    if (!layer.grid.active()) return;
    if (SpanOf(layer.grid, bounds, kMaxCellsPerCollider) == e.cells) return;
    GridErase(layer, id);
    GridInsert(layer, id);
}

// ---- the grid -----------------------------------------------------------------------------------

ColliderIndex::CellSpan ColliderIndex::SpanOf(const Grid& grid, const Aabb& box, int64_t maxCells) const {
    CellSpan span;
    if (!IsFinite(box) || box.min.x > box.max.x || box.min.y > box.max.y) {
        span.large = true;
        return span;
    }
    const double x0 = CellOf(grid.inverse, box.min.x);
    const double y0 = CellOf(grid.inverse, box.min.y);
    const double x1 = CellOf(grid.inverse, box.max.x);
    const double y1 = CellOf(grid.inverse, box.max.y);
    if (!(x0 >= -kCellLimit && y0 >= -kCellLimit && x1 <= kCellLimit && y1 <= kCellLimit) ||
        (x1 - x0 + 1.0) * (y1 - y0 + 1.0) > static_cast<double>(maxCells)) {
        span.large = true;
        return span;
    }
    span.x0 = static_cast<int32_t>(x0);
    span.y0 = static_cast<int32_t>(y0);
    span.x1 = static_cast<int32_t>(x1);
    span.y1 = static_cast<int32_t>(y1);
    return span;
}

std::vector<uint32_t>& ColliderIndex::Bucket(Grid& grid, int32_t x, int32_t y) {
    uint32_t h = static_cast<uint32_t>(x) * 0x9E3779B1u ^ static_cast<uint32_t>(y) * 0x85EBCA77u;
    h ^= h >> 15;
    return grid.buckets[h & (grid.buckets.size() - 1)];
}

void ColliderIndex::GridInsert(Layer& layer, uint32_t id) {
    Grid& grid = layer.grid;
    Entry& e = entries_[id];
    e.cells = SpanOf(grid, e.bounds, kMaxCellsPerCollider);
    if (e.cells.large) {
        e.largeSlot = static_cast<uint32_t>(grid.large.size());
        grid.large.push_back(id);
        return;
    }
    for (int32_t y = e.cells.y0; y <= e.cells.y1; ++y) {
        for (int32_t x = e.cells.x0; x <= e.cells.x1; ++x) Bucket(grid, x, y).push_back(id);
    }
    grid.minX = std::min(grid.minX, e.cells.x0);
    grid.minY = std::min(grid.minY, e.cells.y0);
    grid.maxX = std::max(grid.maxX, e.cells.x1);
    grid.maxY = std::max(grid.maxY, e.cells.y1);
}

void ColliderIndex::GridErase(Layer& layer, uint32_t id) {
    Grid& grid = layer.grid;
    const Entry& e = entries_[id];
    if (e.cells.large) {
        const uint32_t last = grid.large.back();
        grid.large[e.largeSlot] = last;
        entries_[last].largeSlot = e.largeSlot;
        grid.large.pop_back();
        return;
    }
    // Cells that share a bucket hold the id once each, so each cell takes one away.
    for (int32_t y = e.cells.y0; y <= e.cells.y1; ++y) {
        for (int32_t x = e.cells.x0; x <= e.cells.x1; ++x) {
            std::vector<uint32_t>& bucket = Bucket(grid, x, y);
            const auto it = std::find(bucket.begin(), bucket.end(), id);
            *it = bucket.back();
            bucket.pop_back();
        }
    }
}

void ColliderIndex::Regrid(Layer& layer) {
    Grid& grid = layer.grid;
    const size_t n = layer.ids.size();
    if (!grid.active()) {
        if (n > kGridAbove) BuildGrid(layer);
        return;
    }
    if (n < kGridBelow) {
        grid = Grid{};
        return;
    }
    // Built for far more or far fewer colliders, or with cells too small for many of them: the
    // cell size and the bucket count are chosen again. Each rebuild follows as many changes as
    // the layer holds, so its cost is spread over them.
    const bool manyLarge = grid.large.size() > 8 + 2 * grid.largeAtBuild && grid.large.size() * 4 > n;
    if (n > 2 * grid.builtFor || n * 4 < grid.builtFor || manyLarge) BuildGrid(layer);
}

void ColliderIndex::BuildGrid(Layer& layer) {
    Grid& grid = layer.grid;
    // Cells twice the median collider, so that most colliders cover one to four cells.
    sizes_.clear();
    for (const Aabb& b : layer.bounds) {
        if (IsFinite(b)) sizes_.push_back(std::max(b.max.x - b.min.x, b.max.y - b.min.y));
    }
    double cell = 1.0;
    if (!sizes_.empty()) {
        auto middle = sizes_.begin() + static_cast<std::ptrdiff_t>(sizes_.size() / 2);
        std::nth_element(sizes_.begin(), middle, sizes_.end());
        const double twice = 2.0 * static_cast<double>(*middle);
        if (twice > 1e-6 && twice < 1e30) cell = twice;
    }
    grid.cell = cell;
    grid.inverse = 1.0 / cell;
    const size_t count = std::bit_ceil(std::clamp<size_t>(2 * layer.ids.size(), 64, size_t{1} << 16));
    grid.buckets.resize(count);
    for (auto& bucket : grid.buckets) bucket.clear();
    grid.large.clear();
    grid.minX = grid.minY = std::numeric_limits<int32_t>::max();
    grid.maxX = grid.maxY = std::numeric_limits<int32_t>::min();
    for (const uint32_t id : layer.ids) GridInsert(layer, id);
    grid.builtFor = layer.ids.size();
    grid.largeAtBuild = grid.large.size();
}

// ---- queries ------------------------------------------------------------------------------------

void ColliderIndex::NextMark() {
    if (++mark_ != 0) return;
    for (Entry& e : entries_) e.mark = 0;
    mark_ = 1;
}

bool ColliderIndex::MetBefore(uint32_t id) {
    Entry& e = entries_[id];
    if (e.mark == mark_) return true;
    e.mark = mark_;
    return false;
}

const std::vector<ColliderIndex::Found>& ColliderIndex::Overlapping(uint32_t layerMask, const Aabb& box) {
    found_.clear();
    NextMark();
    for (uint32_t layers = layerMask & occupied_; layers != 0; layers &= layers - 1) {
        GatherBox(layers_[std::countr_zero(layers)], box);
    }
    std::sort(found_.begin(), found_.end(), [](const Found& a, const Found& b) { return a.order < b.order; });
    return found_;
}

void ColliderIndex::GatherBox(Layer& layer, const Aabb& box) {
    auto consider = [&](uint32_t id) {
        const Entry& e = entries_[id];
        if (box.Overlaps(e.bounds)) found_.push_back({e.order, e.collider});
    };
    const CellSpan span =
        layer.grid.active() ? SpanOf(layer.grid, box, kMaxCellsPerQuery) : CellSpan{.large = true};
    if (span.large) {
        for (size_t i = 0; i < layer.ids.size(); ++i) {
            if (!box.Overlaps(layer.bounds[i])) continue;
            const Entry& e = entries_[layer.ids[i]];
            found_.push_back({e.order, e.collider});
        }
        return;
    }
    for (const uint32_t id : layer.grid.large) consider(id);
    for (int32_t y = span.y0; y <= span.y1; ++y) {
        for (int32_t x = span.x0; x <= span.x1; ++x) {
            for (const uint32_t id : Bucket(layer.grid, x, y)) {
                if (!MetBefore(id)) consider(id);
            }
        }
    }
}

void ColliderIndex::AlongRay(uint32_t layerMask, Vector2 origin, Vector2 unit, float length,
                             RayVisitor& visitor) {
    if (!(length >= 0.0f)) length = 0.0f;
    NextMark();
    Ray ray{origin, unit, length, ReachOf(origin, unit, length), visitor, kInfinity};
    // A ray that is not a number anywhere is left to the exact tests, collider by collider.
    const bool exact = !IsFinite(origin) || !IsFinite(unit);
    for (uint32_t layers = layerMask & occupied_; layers != 0; layers &= layers - 1) {
        Layer& layer = layers_[std::countr_zero(layers)];
        if (exact) {
            for (const uint32_t id : layer.ids) visitor.Offer({entries_[id].order, entries_[id].collider});
        } else if (layer.grid.active()) {
            RayThroughGrid(layer, ray);
        } else {
            for (size_t i = 0; i < layer.ids.size(); ++i)
                OfferIfReachable(layer.ids[i], layer.bounds[i], ray);
        }
    }
}

void ColliderIndex::OfferIfReachable(uint32_t id, const Aabb& bounds, Ray& ray) {
    if (MetBefore(id) || !RayMayMeet(bounds, ray.origin, ray.unit, ray.length, ray.reach)) return;
    ray.nearest = ray.visitor.Offer({entries_[id].order, entries_[id].collider});
}

void ColliderIndex::RayThroughGrid(Layer& layer, Ray& ray) {
    Grid& grid = layer.grid;
    auto offer = [&](uint32_t id) { OfferIfReachable(id, entries_[id].bounds, ray); };
    auto offerAll = [&] {
        for (const uint32_t id : layer.ids) offer(id);
    };
    // False when the box covers too many cells; the caller then offers every collider instead.
    auto offerCells = [&](const Aabb& box) {
        const CellSpan span = SpanOf(grid, box, kMaxCellsPerQuery);
        if (span.large) return false;
        for (int32_t y = span.y0; y <= span.y1; ++y) {
            for (int32_t x = span.x0; x <= span.x1; ++x) {
                for (const uint32_t id : Bucket(grid, x, y)) offer(id);
            }
        }
        return true;
    };
    for (const uint32_t id : grid.large) offer(id);
    if (grid.minX > grid.maxX) return;  // nothing in cells
    const Vector2 origin = ray.origin;
    const Vector2 unit = ray.unit;

    // The ray is walked through the filed cells in steps of one cell length; the points of a step
    // lie in the few cells around it, grown by the slack.
    const Aabb filed{{static_cast<float>(grid.minX * grid.cell), static_cast<float>(grid.minY * grid.cell)},
                     {static_cast<float>((grid.maxX + 1.0) * grid.cell),
                      static_cast<float>((grid.maxY + 1.0) * grid.cell)}};
    const float slack = Slack(filed, origin) + static_cast<float>(grid.cell * 1e-3);
    auto around = [slack](Vector2 a, Vector2 b) {
        return Aabb{{std::min(a.x, b.x) - slack, std::min(a.y, b.y) - slack},
                    {std::max(a.x, b.x) + slack, std::max(a.y, b.y) + slack}};
    };
    if (unit == Vector2::zero()) {
        if (!offerCells(around(origin, origin))) offerAll();
        return;
    }
    // Where the ray enters and leaves the filed cells (slab method).
    double enter = 0.0;
    double leave = ray.length;
    const double o[2] = {origin.x, origin.y};
    const double v[2] = {unit.x, unit.y};
    const double lo[2] = {filed.min.x - slack, filed.min.y - slack};
    const double hi[2] = {filed.max.x + slack, filed.max.y + slack};
    for (int i = 0; i < 2; ++i) {
        if (v[i] == 0.0) {
            if (o[i] < lo[i] || o[i] > hi[i]) return;
            continue;
        }
        double t0 = (lo[i] - o[i]) / v[i];
        double t1 = (hi[i] - o[i]) / v[i];
        if (t0 > t1) std::swap(t0, t1);
        enter = std::max(enter, t0);
        leave = std::min(leave, t1);
        if (enter > leave) return;
    }
    // A long ray through a sparse layer is cheaper on the flat arrays than through the cells.
    const double steps = std::max(std::ceil((leave - enter) / grid.cell), 1.0);
    if (!(steps * kCellsPerRayStep <= static_cast<double>(layer.ids.size()))) {
        offerAll();
        return;
    }
    for (double step = 0.0; step < steps; step += 1.0) {
        const double from = enter + step * grid.cell;
        if (from > static_cast<double>(ray.nearest) + slack) return;  // nothing farther can be nearer
        const double to = std::min(from + grid.cell, leave);
        const Vector2 a{static_cast<float>(o[0] + v[0] * from), static_cast<float>(o[1] + v[1] * from)};
        const Vector2 b{static_cast<float>(o[0] + v[0] * to), static_cast<float>(o[1] + v[1] * to)};
        if (!offerCells(around(a, b))) {
            offerAll();
            return;
        }
    }
}

}  // namespace engine
