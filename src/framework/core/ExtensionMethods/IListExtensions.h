#pragma once
// List helpers of the framework.

#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/rt/Random.h"
#include "engine/scene/Runtime.h"

namespace brume::ExtensionMethods {

// The run's random source is used unless one is given.
class IListExtensions {
public:
    template <class T>
    static void Shuffle(std::vector<T>& list) {
        Shuffle(list, engine::Runtime::Current().random());
    }
    template <class T>
    static T& RandomItem(std::vector<T>& list) {
        return RandomItem(list, engine::Runtime::Current().random());
    }
    template <class T>
    static T RemoveRandom(std::vector<T>& list) {
        return RemoveRandom(list, engine::Runtime::Current().random());
    }

    // Backward in-place shuffle: n = count; while n > 1, draw k in [0, n), step n down, swap k and n.
    template <class T>
    static void Shuffle(std::vector<T>& list, engine::Random& random) {
        int n = static_cast<int>(list.size());
        while (n > 1) {
            const int k = random.Range(0, n);
            --n;
            std::swap(list[k], list[n]);
        }
    }

    // Throws std::out_of_range for an empty list.
    template <class T>
    static T& RandomItem(std::vector<T>& list, engine::Random& random) {
        if (list.empty()) throw std::out_of_range("Cannot select a random item from an empty list");
        return list[random.Range(0, static_cast<int>(list.size()))];
    }

    // Throws std::out_of_range for an empty list.
    template <class T>
    static T RemoveRandom(std::vector<T>& list, engine::Random& random) {
        if (list.empty()) throw std::out_of_range("Cannot remove a random item from an empty list");
        const auto index = static_cast<std::size_t>(random.Range(0, static_cast<int>(list.size())));
        T item = std::move(list[index]);
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
        return item;
    }

    template <class T>
    static bool IsEmpty(const std::vector<T>& list) {
        return list.empty();
    }
    template <class T>
    static bool IsIndexOutOfList(const std::vector<T>& list, int index) {
        return index < 0 || index >= static_cast<int>(list.size());
    }
    template <class T>
    static bool IsNull(const std::vector<T>* list) {
        return list == nullptr;
    }
};

}  // namespace brume::ExtensionMethods
