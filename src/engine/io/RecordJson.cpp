#include "engine/io/RecordJson.h"

#include "engine/io/Log.h"

namespace engine {
namespace {

// Long values are cut in warnings: the point is to recognise the value, not to print a whole tree.
constexpr std::size_t kShownValueLength = 60;

const char* KindName(const Json& value) {
    switch (value.type()) {
        case Json::value_t::object:
            return "an object";
        case Json::value_t::array:
            return "an array";
        case Json::value_t::string:
            return "a text";
        case Json::value_t::boolean:
            return "a boolean";
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned:
            return "an integer";
        case Json::value_t::number_float:
            return "a number";
        default:
            return "null";
    }
}

std::string Shown(const Json& value) {
    std::string text = DumpJson(value);
    if (text.size() > kShownValueLength) text = text.substr(0, kShownValueLength) + "...";
    return text;
}

std::string Prefix(const std::string& source) { return source.empty() ? "JSON: " : source + ": "; }

}  // namespace

JsonReader::Step JsonReader::Enter(std::string_view member) {
    const std::size_t mark = path_.size();
    if (!path_.empty()) path_ += '.';
    path_ += member;
    return Step(*this, mark);
}

JsonReader::Step JsonReader::Enter(std::size_t index) {
    const std::size_t mark = path_.size();
    path_ += '[';
    path_ += std::to_string(index);
    path_ += ']';
    return Step(*this, mark);
}

void JsonReader::WrongType(const Json& found) const {
    Warn(std::string("cannot take ") + KindName(found) + " value " + Shown(found) + "; the value is ignored");
}

void JsonReader::Warn(std::string_view problem) const {
    const std::string where = path_.empty() ? "the top level" : "'" + path_ + "'";
    Log::Warning(Prefix(source_) + where + " " + std::string(problem));
}

namespace detail {

std::optional<Json> ParseForRecord(std::string_view text, std::string_view source) {
    std::string error;
    auto tree = ParseJson(text, &error);
    if (!tree) Log::Warning(Prefix(std::string(source)) + "not valid JSON (" + error + ")");
    return tree;
}

}  // namespace detail

Json JsonField<VariantValue>::Write(const VariantValue& value) {
    return std::visit(
        [](const auto& v) -> Json {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, float>) {
                return FloatToJsonNumber(v);
            } else {
                return v;
            }
        },
        value);
}

bool JsonField<VariantValue>::Read(const Json& in, VariantValue& out, JsonReader&) {
    if (in.is_boolean()) {
        out = in.get<bool>();
    } else if (in.is_string()) {
        out = in.get<std::string>();
    } else if (in.is_number_integer()) {
        std::int64_t wide = 0;
        if (!detail::ReadInteger(in, wide)) return false;
        if (std::in_range<std::int32_t>(wide)) {
            out = static_cast<std::int32_t>(wide);
        } else {
            out = wide;
        }
    } else if (in.is_number_float()) {
        out = in.get<double>();
    } else {
        return false;
    }
    return true;
}

Json JsonField<VariantMap>::Write(const VariantMap& map) {
    Json out = Json::object();
    for (const auto& [key, value] : map) out[key] = ToJsonValue(value);
    return out;
}

bool JsonField<VariantMap>::Read(const Json& in, VariantMap& map, JsonReader& reader) {
    map.Clear();
    if (!in.is_object()) return false;
    for (const auto& [key, member] : in.items()) {
        auto step = reader.Enter(key);
        VariantValue value;
        if (ReadJsonField(member, value, reader)) map.Set(key, std::move(value));
    }
    return true;
}

}  // namespace engine
