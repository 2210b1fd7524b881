#include "engine/io/Json.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace engine {
namespace {

// The offset of the first bracket that opens level `limit` + 1 of the text, or nullopt when it
// nests no deeper. Brackets inside strings do not count.
std::optional<std::size_t> FindJsonNestingOverflow(std::string_view text, int limit) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') {
                ++i;  // the escaped character cannot end the string
            } else if (c == '"') {
                inString = false;
            }
            continue;
        }
        switch (c) {
            case '"':
                inString = true;
                break;
            case '[':
            case '{':
                if (++depth > limit) return i;
                break;
            case ']':
            case '}':
                --depth;
                break;
            default:
                break;
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<Json> ParseJson(std::string_view text, std::string* error,
                              const Json::parser_callback_t& callback) {
    // A text the parser would accept nests exactly as the scan counts; for any other text the
    // parser fails on its own, so the scan cannot wrongly pass a deep tree through.
    if (const auto at = FindJsonNestingOverflow(text, kJsonNestingLimit)) {
        if (error != nullptr) {
            *error = "nested deeper than " + std::to_string(kJsonNestingLimit) + " levels at byte " +
                     std::to_string(*at + 1);
        }
        return std::nullopt;
    }
    if (error == nullptr) {
        Json tree = Json::parse(text.begin(), text.end(), callback, /*allow_exceptions=*/false);
        if (tree.is_discarded()) return std::nullopt;
        return tree;
    }
    // Only the exception carries the position and the reason of a syntax error.
    try {
        return Json::parse(text.begin(), text.end(), callback);
    } catch (const Json::exception& e) {
        *error = e.what();
        return std::nullopt;
    }
}

namespace {

// Follows a parse without building anything: whether the text is JSON whose top level is an object
// and that nests no deeper than the limit.
class ObjectAcceptor {
public:
    bool null() { return Value(); }
    bool boolean(bool) { return Value(); }
    bool number_integer(Json::number_integer_t) { return Value(); }
    bool number_unsigned(Json::number_unsigned_t) { return Value(); }
    bool number_float(Json::number_float_t, const Json::string_t&) { return Value(); }
    bool string(Json::string_t&) { return Value(); }
    bool binary(Json::binary_t&) { return Value(); }
    bool start_object(std::size_t) { return Open(true); }
    bool key(Json::string_t&) { return true; }
    bool end_object() { return Close(); }
    bool start_array(std::size_t) { return Open(false); }
    bool end_array() { return Close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) { return false; }

private:
    // A lone value at the top level is not an object.
    bool Value() const { return depth_ > 0; }
    bool Open(bool object) {
        if (depth_ == 0 && !object) return false;
        return ++depth_ <= kJsonNestingLimit;
    }
    bool Close() {
        --depth_;
        return true;
    }

    int depth_ = 0;
};

}  // namespace

bool IsJsonObject(std::string_view text) {
    ObjectAcceptor acceptor;
    return Json::sax_parse(text.begin(), text.end(), &acceptor);
}

namespace {

// Our own compact writer instead of Json::dump: its number printing is not always the shortest text
// (it adds digits to some small magnitudes, which would break "0.1f writes 0.1" there), while
// std::to_chars is exact and shortest for every double.
class Writer {
public:
    explicit Writer(std::string& out) : out_(out) {}

    void Value(const Json& value) {
        switch (value.type()) {
            case Json::value_t::object:
                Object(value);
                break;
            case Json::value_t::array:
                Array(value);
                break;
            case Json::value_t::string:
                Text(value.get_ref<const std::string&>());
                break;
            case Json::value_t::boolean:
                out_ += value.get<bool>() ? "true" : "false";
                break;
            case Json::value_t::number_integer:
                Integer(value.get<std::int64_t>());
                break;
            case Json::value_t::number_unsigned:
                Integer(value.get<std::uint64_t>());
                break;
            case Json::value_t::number_float:
                Float(value.get<double>());
                break;
            default:
                out_ += "null";
                break;  // null, and the binary and discarded kinds JSON text lacks
        }
    }

private:
    void Object(const Json& object) {
        out_ += '{';
        bool first = true;
        for (const auto& [key, member] : object.items()) {
            if (!first) out_ += ',';
            first = false;
            Text(key);
            out_ += ':';
            Value(member);
        }
        out_ += '}';
    }

    void Array(const Json& array) {
        out_ += '[';
        bool first = true;
        for (const auto& element : array) {
            if (!first) out_ += ',';
            first = false;
            Value(element);
        }
        out_ += ']';
    }

    template <class I>
    void Integer(I value) {
        char buffer[24];
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
        out_.append(buffer, result.ptr);
    }

    void Float(double value) {
        if (!std::isfinite(value)) {
            out_ += "null";
            return;
        }
        char buffer[32];
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
        const std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
        out_ += text;
        // Keep a whole float a float when read back ("2.0", not "2"): preferences and variant
        // values tell int from float by it.
        if (text.find_first_of(".e") == std::string_view::npos) out_ += ".0";
    }

    void Text(std::string_view text) {
        out_ += '"';
        std::size_t i = 0;
        while (i < text.size()) {
            const auto byte = static_cast<unsigned char>(text[i]);
            if (byte < 0x80) {
                Ascii(static_cast<char>(byte));
                ++i;
                continue;
            }
            const std::size_t length = Utf8SequenceLength(text, i);
            if (length == 0) {
                out_ += "\xEF\xBF\xBD";  // U+FFFD in place of one invalid byte
                ++i;
            } else {
                out_.append(text.substr(i, length));
                i += length;
            }
        }
        out_ += '"';
    }

    void Ascii(char c) {
        switch (c) {
            case '"':
                out_ += "\\\"";
                return;
            case '\\':
                out_ += "\\\\";
                return;
            case '\b':
                out_ += "\\b";
                return;
            case '\f':
                out_ += "\\f";
                return;
            case '\n':
                out_ += "\\n";
                return;
            case '\r':
                out_ += "\\r";
                return;
            case '\t':
                out_ += "\\t";
                return;
            default:
                break;
        }
        if (static_cast<unsigned char>(c) < 0x20) {
            static constexpr char kHex[] = "0123456789abcdef";
            out_ += "\\u00";
            out_ += kHex[(c >> 4) & 0xF];
            out_ += kHex[c & 0xF];
            return;
        }
        out_ += c;
    }

    // The length of the well-formed UTF-8 sequence starting at text[i] (2 to 4), or 0 when it is
    // not one: a stray continuation byte, a truncated sequence, an overlong form, a surrogate or a
    // code point above U+10FFFF.
    static std::size_t Utf8SequenceLength(std::string_view text, std::size_t i) {
        const auto at = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
        const unsigned char lead = at(i);
        std::size_t length;
        unsigned char low = 0x80, high = 0xBF;  // allowed range of the second byte
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            if (lead == 0xE0) low = 0xA0;   // overlong
            if (lead == 0xED) high = 0x9F;  // surrogates
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            if (lead == 0xF0) low = 0x90;   // overlong
            if (lead == 0xF4) high = 0x8F;  // above U+10FFFF
        } else {
            return 0;
        }
        if (i + length > text.size()) return 0;
        if (at(i + 1) < low || at(i + 1) > high) return 0;
        for (std::size_t k = 2; k < length; ++k) {
            if (at(i + k) < 0x80 || at(i + k) > 0xBF) return 0;
        }
        return length;
    }

    std::string& out_;
};

}  // namespace

std::string DumpJson(const Json& value) {
    std::string out;
    Writer(out).Value(value);
    return out;
}

double FloatToJsonNumber(float value) {
    if (!std::isfinite(value)) return static_cast<double>(value);
    char buffer[32];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
    double wide = 0.0;
    std::from_chars(buffer, written.ptr, wide);
    return wide;
}

std::optional<float> JsonNumberToFloat(double value) {
    // Numbers up to FLT_MAX plus half its last step round to FLT_MAX; beyond, a cast would be
    // undefined (in practice infinity). "3.4028235e+38", the text of FLT_MAX, lies above FLT_MAX.
    constexpr double kLargest = static_cast<double>(std::numeric_limits<float>::max());
    constexpr double kOverflow = kLargest + 0x1p103;
    if (!(std::fabs(value) < kOverflow)) return std::nullopt;
    if (std::fabs(value) > kLargest) return static_cast<float>(std::copysign(kLargest, value));

    const float nearest = static_cast<float>(value);
    if (FloatToJsonNumber(nearest) == value) return nearest;
    // The text to double to float path rounds twice; the float that was written is a neighbour.
    const float infinity = std::numeric_limits<float>::infinity();
    for (const float candidate : {std::nextafter(nearest, -infinity), std::nextafter(nearest, infinity)}) {
        if (FloatToJsonNumber(candidate) == value) return candidate;
    }
    return nearest;
}

const Json* FindMember(const Json& object, std::string_view key) {
    if (!object.is_object()) return nullptr;
    const auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

std::string GetText(const Json& object, std::string_view key, std::string_view fallback) {
    const Json* member = FindMember(object, key);
    if (member == nullptr || !member->is_string()) return std::string(fallback);
    return member->get<std::string>();
}

double GetNumber(const Json& object, std::string_view key, double fallback) {
    const Json* member = FindMember(object, key);
    if (member == nullptr || !member->is_number()) return fallback;
    return member->get<double>();
}

std::int64_t GetInteger(const Json& object, std::string_view key, std::int64_t fallback) {
    const Json* member = FindMember(object, key);
    if (member == nullptr) return fallback;
    if (member->is_number_unsigned()) {
        const auto value = member->get<std::uint64_t>();
        return value <= static_cast<std::uint64_t>(INT64_MAX) ? static_cast<std::int64_t>(value) : fallback;
    }
    if (member->is_number_integer()) return member->get<std::int64_t>();
    if (member->is_number_float()) {
        const double value = member->get<double>();
        // 2^63 is exact in a double; every integral double below it (and from -2^63) fits.
        constexpr double kLimit = 9223372036854775808.0;
        if (value == std::trunc(value) && value >= -kLimit && value < kLimit)
            return static_cast<std::int64_t>(value);
    }
    return fallback;
}

bool GetBool(const Json& object, std::string_view key, bool fallback) {
    const Json* member = FindMember(object, key);
    return member != nullptr && member->is_boolean() ? member->get<bool>() : fallback;
}

}  // namespace engine
