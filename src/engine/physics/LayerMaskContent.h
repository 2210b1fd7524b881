#pragma once
// How a layer mask field is written in templates and scenes: a list of layer names, as designers
// think of masks, or the mask's number.
//
//   "targetMask": ["NPC", "NPC-SKILL"]
//   "targetMask": 3072
//
// A name the project's layer table does not have is an error naming the file and the place.
// Include this header where a component with a LayerMask field is registered for templates.

#include <string>

#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "engine/res/ContentField.h"

namespace engine {

template <>
struct ContentField<LayerMask> {
    static void Read(const Json& in, LayerMask& out, ContentReader& reader) {
        if (in.is_number_integer()) {
            out = LayerMask(static_cast<int>(in.get<std::int64_t>()));
            return;
        }
        if (!in.is_array()) reader.WrongType(in, "a list of layer names or a mask number");
        const Layers& layers = Physics2D::Current().layers();
        unsigned mask = 0;
        for (std::size_t i = 0; i < in.size(); ++i) {
            auto step = reader.Enter(i);
            if (!in[i].is_string()) reader.WrongType(in[i], "a layer name");
            const int layer = layers.NameToLayer(in[i].get<std::string>());
            if (layer < 0) reader.Fail("no layer named \"" + in[i].get<std::string>() + "\"");
            mask |= 1u << layer;
        }
        out = LayerMask(static_cast<int>(mask));
    }
};

}  // namespace engine
