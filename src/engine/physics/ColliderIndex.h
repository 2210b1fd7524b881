#pragma once
// Where the colliders that queries may see are, so that a query finds the few near its box or ray
// without testing every collider. Colliders are filed by layer in flat arrays of their world
// bounds. A layer that holds more than a few dozen also keeps a grid: a spatial hash of square
// cells into a fixed number of buckets, so that a query looks only at the cells it covers.
// Colliders too big for a few cells, and queries too big for a few dozen, fall back to the flat
// arrays. Whatever the path, a query gets what testing every filed collider's bounds would give,
// in creation order.
//
// The index holds bounds, not shapes: the module files a collider again whenever its world shape,
// layer or visibility may have changed, and tests the shapes itself.

#include <cstdint>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/physics/Shapes.h"

namespace engine {

class Collider2D;

class ColliderIndex {
public:
    static constexpr uint32_t kNoId = UINT32_MAX;

    // A filed collider that a query found, with its place in creation order.
    struct Found {
        uint64_t order;
        Collider2D* collider;
    };
    // Offered the colliders a ray may meet; answers the distance of the nearest hit so far
    // (infinity while there is none), so that colliders only reachable farther can be passed over.
    class RayVisitor {
    public:
        virtual float Offer(const Found& candidate) = 0;

    protected:
        ~RayVisitor() = default;
    };

    ColliderIndex();

    // Makes the collider known, last in creation order, not filed yet. Ids are reused after Remove.
    uint32_t Add(Collider2D* collider);
    void Remove(uint32_t id);
    // Files the collider under `layer` (0-31) with `bounds`, or moves it there.
    void File(uint32_t id, int layer, const Aabb& bounds);
    // Takes it out of its layer: no query finds it.
    void Withdraw(uint32_t id);

    // The known colliders, filed or not, in creation order.
    void Known(std::vector<Collider2D*>& out) const;

    // The filed colliders of the layers in `layerMask` whose bounds overlap `box` (touching
    // counts), in creation order. The vector is the index's own and lives until the next query.
    const std::vector<Found>& Overlapping(uint32_t layerMask, const Aabb& box);
    // Offers `visitor` every filed collider of the layers in `layerMask` whose bounds the part
    // [0, length] of the ray may touch, each once, in no particular order. `unit` is a unit vector,
    // or zero for a ray that only tests its origin; a length that is not a number counts as 0.
    void AlongRay(uint32_t layerMask, Vector2 origin, Vector2 unit, float length, RayVisitor& visitor);

private:
    // The cells a rectangle covers, or a mark that it is too big (or not finite) for cells.
    struct CellSpan {
        int32_t x0 = 0, y0 = 0, x1 = -1, y1 = -1;
        bool large = false;
        bool operator==(const CellSpan&) const = default;
    };
    // What a query reads of a collider comes first, in one cache line.
    struct Entry {
        Aabb bounds;        // while filed; the layer's arrays hold a copy
        uint32_t mark = 0;  // the last query that met it
        uint32_t slot = 0;  // in the layer's arrays
        Collider2D* collider = nullptr;
        uint64_t order = 0;
        int layer = -1;  // -1 while not filed
        uint32_t largeSlot = 0;
        CellSpan cells;  // while the layer has a grid
    };
    struct Grid {
        double cell = 1.0;
        double inverse = 1.0;
        std::vector<std::vector<uint32_t>> buckets;        // none: the layer has no grid
        std::vector<uint32_t> large;                       // too big for cells; every query tests them
        int32_t minX = 0, minY = 0, maxX = -1, maxY = -1;  // every cell filed since the grid was built
        size_t builtFor = 0;
        size_t largeAtBuild = 0;
        bool active() const { return !buckets.empty(); }
    };
    struct Layer {
        std::vector<Aabb> bounds;  // dense, in no particular order
        std::vector<uint32_t> ids;
        Grid grid;
    };

    void Insert(int layer, uint32_t id, const Aabb& bounds);
    void Erase(uint32_t id);
    void Move(uint32_t id, const Aabb& bounds);

    CellSpan SpanOf(const Grid& grid, const Aabb& box, int64_t maxCells) const;
    std::vector<uint32_t>& Bucket(Grid& grid, int32_t x, int32_t y);
    void GridInsert(Layer& layer, uint32_t id);
    void GridErase(Layer& layer, uint32_t id);
    void Regrid(Layer& layer);
    void BuildGrid(Layer& layer);

    // Whether the entry was met already in this query; marks it when not.
    bool MetBefore(uint32_t id);
    void NextMark();
    void GatherBox(Layer& layer, const Aabb& box);
    // A ray of AlongRay, with the box around the part [0, length] (everything when the ray has no
    // end), and the nearest hit so far.
    struct Ray {
        Vector2 origin;
        Vector2 unit;
        float length;
        Aabb reach;
        RayVisitor& visitor;
        float nearest;
    };
    void OfferIfReachable(uint32_t id, const Aabb& bounds, Ray& ray);
    void RayThroughGrid(Layer& layer, Ray& ray);

    std::vector<Entry> entries_;
    std::vector<uint32_t> freeIds_;
    uint64_t nextOrder_ = 1;
    Layer layers_[32];
    uint32_t occupied_ = 0;  // layers with a filed collider
    uint32_t mark_ = 0;
    std::vector<Found> found_;
    std::vector<float> sizes_;  // scratch for choosing a cell size
};

}  // namespace engine
