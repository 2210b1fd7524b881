#pragma once
// Strict reading of the content sheets: every member a sheet may have is named by the reader, and
// a missing, unknown or ill-typed member, or a value out of range, is a ContentError naming the
// sheet and the place inside it ("fighters/kaito.sheet: /power/hp: expected a whole number ...").

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/Json.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/res/ContentReader.h"
#include "game/data/EnumText.h"

namespace content {

class SheetReader {
public:
    explicit SheetReader(std::string file) : reader_(std::move(file)) {}

    [[nodiscard]] engine::ContentReader::Step Enter(std::string_view member) { return reader_.Enter(member); }
    [[nodiscard]] engine::ContentReader::Step Enter(std::size_t index) { return reader_.Enter(index); }
    [[noreturn]] void Fail(std::string_view problem) const { reader_.Fail(problem); }
    const std::string& file() const { return reader_.file(); }

    // An object whose members are all among `required` and `optional`, with every required one.
    const engine::Json& Object(const engine::Json& value, std::initializer_list<std::string_view> required,
                               std::initializer_list<std::string_view> optional = {});
    // An object of any member names (a map).
    const engine::Json& Map(const engine::Json& value);
    const engine::Json& Array(const engine::Json& value, std::optional<std::size_t> size = std::nullopt);

    float Number(const engine::Json& value, float min, float max);
    std::int32_t Integer(const engine::Json& value, std::int32_t min, std::int32_t max);
    bool Bool(const engine::Json& value);
    std::string Text(const engine::Json& value);  // not empty
    std::vector<std::string> Texts(const engine::Json& value);
    engine::Vector2 Vector2(const engine::Json& value, float min, float max);
    engine::Vector3 Vector3(const engine::Json& value, float min, float max);
    engine::Color Color(const engine::Json& value);

    // A value of a named enumeration, written by its name.
    template <game::NamedEnum E>
    E Enum(const engine::Json& value) {
        const std::string name = Text(value);
        if (const auto parsed = game::ParseEnumText<E>(name)) return *parsed;
        Fail("\"" + name + "\" is not a known name");
    }

private:
    engine::ContentReader reader_;
};

// Reads a sheet file (JSON; a member repeated in one object is an error).
engine::Json ReadSheetFile(const std::string& path, const std::string& file);

}  // namespace content
