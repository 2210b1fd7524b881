#pragma once
// Lists stored as an object whose only member "Items" holds them: {"Items":[...]}.

#include <string>
#include <string_view>
#include <vector>

#include "engine/io/Json.h"
#include "engine/io/RecordJson.h"

namespace brume::loam {

class JsonHelper {
public:
    // The list under "Items"; empty when the text is not such an object.
    template <class T>
    static std::vector<T> FromJson(std::string_view json) {
        Wrapper<T> wrapper;
        engine::FromJson(json, wrapper, "Items list");
        return std::move(wrapper.Items);
    }

    template <class T>
    static std::string ToJson(const std::vector<T>& items, bool prettyPrint = false) {
        Wrapper<T> wrapper{items};
        const engine::Json tree = engine::ToJsonValue(wrapper);
        return prettyPrint ? tree.dump(4) : engine::DumpJson(tree);
    }

private:
    template <class T>
    struct Wrapper {
        std::vector<T> Items;
        ENGINE_REFLECT(Items)
    };
};

}  // namespace brume::loam
