#pragma once
// The game's static helpers: list shuffles, child lists, plane angles and rotations.

#include <string>
#include <utility>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/rt/Random.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Transform.h"

namespace engine {
class Image;
class RectTransform;
class SceneObject;
class Sprite;
}  // namespace engine

namespace brume {

class GameHelper {
public:
    // Forward in-place shuffle: for i from 0 to count - 2, draw j in [i, count) and swap i and j. A
    // list of one element draws nothing.
    // The run's random source is used unless one is given.
    template <class T>
    static void Shuffle(std::vector<T>& list) {
        Shuffle(list, engine::Runtime::Current().random());
    }
    template <class T>
    static void Shuffle(std::vector<T>& list, engine::Random& random) {
        const int count = static_cast<int>(list.size());
        for (int i = 0; i < count - 1; ++i) {
            const int j = random.Range(i, count);
            std::swap(list[i], list[j]);
        }
    }

    // A float in [min, max], then a coin: the float, negated when the coin is 0.
    static float GetRandom1(float min, float max);
    static float GetRandom1(float min, float max, engine::Random& random);

    static std::vector<engine::Transform*> GetAllChilds(const engine::Transform* t);
    // Destroys every child `t` has now; they leave at the frame's destruction pass.
    static void DeleteAllChilds(const engine::Transform* t);
    // Depth (z) follows height: z = 0.01 y.
    static void OrderByY(engine::Transform* t);

    // atan2 of b - a in the x-y plane.
    static float GetAngleInRadian(engine::Vector2 a, engine::Vector2 b);
    static float GetAngleInRadian(engine::Vector3 a, engine::Vector3 b);
    static float GetAngleInDegree(engine::Vector2 a, engine::Vector2 b);
    static float GetAngleInDegree(engine::Vector3 a, engine::Vector3 b);
    static float GetAngleInDegree(engine::Vector3 v);
    // Turned by `angle` degrees about (0, 0, -1): with 90 the x axis turns onto the negative y axis.
    static engine::Vector2 Rotate(engine::Vector2 v, float angle);
    static engine::Vector3 Rotate(engine::Vector3 v, float angle);

    // Sizes: (width, width x aspect) and (height / aspect, height).
    static void SetSizeByWidth(engine::RectTransform* rect, float width, float aspect);
    static void SetSizeByHeight(engine::RectTransform* rect, float height, float aspect);
    // The same with the aspect of the image's sprite (bounds height over width); nothing without a
    // sprite.
    static void SetSizeByWidth(engine::Image* image, float width);
    static void SetSizeByHeight(engine::Image* image, float height);
    // The sprite's pivot within its rectangle, each coordinate between 0 and 1.
    static engine::Vector2 GetPivot(const engine::Sprite& sprite);
    // Puts the object's rectangle pivot at its image sprite's pivot, moving the anchored position so
    // the picture stays in place.
    static void SetPivot(engine::SceneObject* obj);

    // Names of the loaded scenes, in the engine's order.
    static std::vector<std::string> GetAllScenes();
    // Editor-only operations: nothing at run time.
    static void DeleteScene(const std::string& /*name*/) {}

    static constexpr float kRad2Deg = 57.29578f;
};

}  // namespace brume
