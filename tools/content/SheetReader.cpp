/*
 * Checks JSON values against what a sheet may hold and turns them into C++ values. A check either
 * returns the value or raises an error through the underlying reader, which knows the current
 * place. Composite readers such as Texts and Vector3 check the container first, then enter an
 * index and hand the element to a simpler reader, so an error names the element and not the whole
 * list. The Step from Enter has to be held for as long as the reading inside that member goes on.
 */
#include "content/SheetReader.h"

#include <cmath>

#include "engine/io/Files.h"
#include "engine/res/ContentError.h"
#include "engine/res/ContentJson.h"

namespace content {
namespace {

bool Listed(std::initializer_list<std::string_view> names, std::string_view name) {
    for (std::string_view n : names) {
        if (n == name) return true;
    }
    return false;
}

// Writes the bounds for a message without the padding of std::to_string: 0.500000 becomes 0.5,
// while 4.000000 loses its zeros and then its point to become 4.
std::string Range(double min, double max) {
    auto text = [](double v) {
        std::string s = std::to_string(v);
        s.erase(s.find_last_not_of('0') + 1);
        if (!s.empty() && s.back() == '.') s.pop_back();
        return s;
    };
    return "from " + text(min) + " to " + text(max);
}

}  // namespace

const engine::Json& SheetReader::Object(const engine::Json& value,
                                        std::initializer_list<std::string_view> required,
                                        std::initializer_list<std::string_view> optional) {
    if (!value.is_object()) reader_.WrongType(value, "an object");
    // Unknown members are looked for before missing ones, so a misspelt required name is reported
    // under the spelling found in the sheet. The step is still alive when Fail runs, which makes
    // the message point at the member.
    for (const auto& [key, member] : value.items()) {
        if (Listed(required, key) || Listed(optional, key)) continue;
        auto step = Enter(key);
        Fail("unknown member");
    }
    for (std::string_view key : required) {
        if (!value.contains(key)) {
            auto step = Enter(key);
            Fail("missing");
        }
    }
    return value;
}

const engine::Json& SheetReader::Map(const engine::Json& value) {
    if (!value.is_object()) reader_.WrongType(value, "an object");
    return value;
}

const engine::Json& SheetReader::Array(const engine::Json& value, std::optional<std::size_t> size) {
    if (!value.is_array()) reader_.WrongType(value, size ? "a list of " + std::to_string(*size) : "a list");
    if (size && value.size() != *size) reader_.WrongType(value, "a list of " + std::to_string(*size));
    return value;
}

float SheetReader::Number(const engine::Json& value, float min, float max) {
    if (!value.is_number()) reader_.WrongType(value, "a number");
    const double number = value.get<double>();
    // The range is tested as a double, before narrowing to float. NaN would slip through both
    // comparisons, hence the separate finite test.
    if (!std::isfinite(number) || number < min || number > max) Fail("expected a number " + Range(min, max));
    return static_cast<float>(number);
}

std::int32_t SheetReader::Integer(const engine::Json& value, std::int32_t min, std::int32_t max) {
    if (!value.is_number_integer()) reader_.WrongType(value, "a whole number");
    // Read at 64 bits so that 3000000000 fails the range test and is not wrapped into an int32
    // first.
    const std::int64_t number = value.get<std::int64_t>();
    if (number < min || number > max) Fail("expected a whole number " + Range(min, max));
    return static_cast<std::int32_t>(number);
}

bool SheetReader::Bool(const engine::Json& value) {
    if (!value.is_boolean()) reader_.WrongType(value, "true or false");
    return value.get<bool>();
}

std::string SheetReader::Text(const engine::Json& value) {
    if (!value.is_string() || value.get<std::string>().empty()) reader_.WrongType(value, "a text");
    return value.get<std::string>();
}

std::vector<std::string> SheetReader::Texts(const engine::Json& value) {
    std::vector<std::string> texts;
    // The loop condition calls Array, so the type is checked before the first element is touched;
    // an empty list gives an empty result.
    for (std::size_t i = 0; i < Array(value).size(); ++i) {
        auto step = Enter(i);
        texts.push_back(Text(value[i]));
    }
    return texts;
}

engine::Vector2 SheetReader::Vector2(const engine::Json& value, float min, float max) {
    Array(value, 2);
    float v[2];
    for (std::size_t i = 0; i < 2; ++i) {
        auto step = Enter(i);
        v[i] = Number(value[i], min, max);
    }
    return {v[0], v[1]};
}

engine::Vector3 SheetReader::Vector3(const engine::Json& value, float min, float max) {
    Array(value, 3);
    float v[3];
    for (std::size_t i = 0; i < 3; ++i) {
        auto step = Enter(i);
        v[i] = Number(value[i], min, max);
    }
    return {v[0], v[1], v[2]};
}

engine::Color SheetReader::Color(const engine::Json& value) {
    const engine::Vector3 rgb = Vector3(value, 0.0f, 1.0f);
    return {rgb.x, rgb.y, rgb.z, 1.0f};
}

engine::Json ReadSheetFile(const std::string& path, const std::string& file) {
    const auto text = engine::Files::ReadAll(path);
    // `path` is what gets opened, while errors carry `file`, the shorter name of the sheet.
    if (!text) throw engine::ContentError(file, "", "cannot be read");
    return engine::ParseContentJson(*text, file);
}

}  // namespace content
