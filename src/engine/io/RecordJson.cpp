/*
 * Tracks where a read is inside the JSON, gathers its warnings, and converts variant values and
 * maps. Enter extends one shared path string and the returned Step cuts it back, so a warning can
 * name the field being read. While a List is alive, Warn only tallies problems; the outermost List
 * logs them as one line when it is destroyed. Steps and Lists must therefore be held in local
 * variables and end in reverse order of their creation.
 */
#include "engine/io/RecordJson.h"

#include <algorithm>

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

// The limit applies to the printed JSON, so a text's quotes and escapes count towards it.
std::string Shown(const Json& value) {
    std::string text = DumpJson(value);
    if (text.size() > kShownValueLength) text = text.substr(0, kShownValueLength) + "...";
    return text;
}

std::string Prefix(const std::string& source) { return source.empty() ? "JSON: " : source + ": "; }

}  // namespace

JsonReader::Step JsonReader::Enter(std::string_view member) {
    // Taken before the dot is added, so the Step removes the dot too: "rewards[2]" has mark 10,
    // grows to "rewards[2]._Type" and is cut back to 10 characters.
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

JsonReader::List JsonReader::EnterList(std::size_t size) {
    std::size_t kept = std::min(size, kMaxListItems);
    // The smallest bound wins: 50 items with a limit of 20 for this path keep 20. Paths are
    // compared whole, indices included, so a limit for "a.b" does not apply to "a[0].b".
    for (const auto& [path, items] : limits_) {
        if (path == path_) kept = std::min(kept, items);
    }
    return List(*this, size, kept);
}

void JsonReader::LimitList(std::string path, std::size_t items) {
    limits_.emplace_back(std::move(path), items);
}

JsonReader::List::List(JsonReader& reader, std::size_t size, std::size_t kept)
    : reader_(reader), path_(reader.path_), size_(size), kept_(kept) {
    // From here until the destructor, Warn collects instead of logging.
    ++reader_.listDepth_;
}

// A list nested in another reports to the outer one; the outermost logs the one line for all.
JsonReader::List::~List() {
    // Lowered first, so the test below sees only the lists around this one; zero means this is the
    // outermost.
    --reader_.listDepth_;
    const std::string where = path_.empty() ? "the top level" : "'" + path_ + "'";
    std::string dropped;
    if (kept_ < size_) {
        dropped = "holds " + std::to_string(size_) + " items, more than the " + std::to_string(kept_) +
                  " it may keep; the rest are dropped";
    }
    if (reader_.listDepth_ > 0) {
        // Goes into the outer list's tally. The steps into this list's items have ended, so the
        // reader's path names the list itself again.
        if (!dropped.empty()) reader_.Warn(dropped);
        return;
    }
    const std::size_t problems = reader_.problems_;
    if (dropped.empty() && problems == 0) return;
    std::string line = Prefix(reader_.source_) + where + " " + (dropped.empty() ? "" : dropped + "; ");
    if (problems > 0) {
        line += std::to_string(problems) + (problems == 1 ? " problem" : " problems") +
                " inside its items, the first: " + reader_.firstProblem_;
    }
    // With dropped items but no problems, the line still ends in the separator meant to join the
    // two parts.
    if (line.ends_with("; ")) line.resize(line.size() - 2);
    Log::Warning(line);
    // The same reader may go on to another list, whose tally must start from zero.
    reader_.problems_ = 0;
    reader_.firstProblem_.clear();
}

void JsonReader::WrongType(const Json& found) const {
    Warn(std::string("cannot take ") + KindName(found) + " value " + Shown(found) + "; the value is ignored");
}

void JsonReader::Warn(std::string_view problem) const {
    const std::string where = path_.empty() ? "the top level" : "'" + path_ + "'";
    if (listDepth_ > 0) {
        // Later problems only raise the count; their text is not kept.
        if (problems_++ == 0) firstProblem_ = where + " " + std::string(problem);
        return;
    }
    Log::Warning(Prefix(source_) + where + " " + std::string(problem));
}

namespace detail {

// Checks only that the text parses; whether the top level is of the right kind is left to
// FromJsonValue.
std::optional<Json> ParseForRecord(std::string_view text, std::string_view source) {
    std::string error;
    auto tree = ParseJson(text, &error);
    if (!tree) Log::Warning(Prefix(std::string(source)) + "not valid JSON (" + error + ")");
    return tree;
}

}  // namespace detail

// The exact C++ kind is not recorded: a float is written as a plain number and reads back as a
// double, and an int64 small enough for 32 bits reads back as an int32.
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
        // Fails for an unsigned number above the int64 maximum, leaving `out` as it was.
        if (!detail::ReadInteger(in, wide)) return false;
        // 2147483647 becomes an int32, 2147483648 an int64.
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
    // Cleared before the kind check, so a wrong kind leaves the map empty; FromJsonValue reads
    // into a copy to shield its caller from that.
    map.Clear();
    if (!in.is_object()) return false;
    const auto items = reader.EnterList(in.size());
    std::vector<VariantMap::Entry> pairs;
    pairs.reserve(items.kept());
    for (const auto& [key, member] : in.items()) {
        // Counts pairs taken, not members visited, so an unreadable member uses up no place: with
        // a limit of 2, {"a":null,"b":1,"c":2} keeps b and c.
        if (pairs.size() == items.kept()) break;
        auto step = reader.Enter(key);
        VariantValue value;
        // A null member is left out silently; an array or object is left out with a warning.
        if (ReadJsonField(member, value, reader)) pairs.emplace_back(key, std::move(value));
    }
    map = VariantMap::FromPairs(std::move(pairs));
    return true;
}

}  // namespace engine
