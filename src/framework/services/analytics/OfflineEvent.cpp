/*
 * Turns analytics events into storable records and back, and keeps their queue bounded.
 * CreateEvent splits each parameter into a name, a type tag and a text at the same index of three
 * parallel lists, and GetParams joins them again. ToTypedText and FromTypedText are the two
 * directions of that conversion and must agree on every tag.
 */
#include "framework/services/analytics/OfflineEvent.h"

#include <algorithm>
#include <optional>
#include <type_traits>

#include "engine/rt/TextForms.h"

namespace brume {
namespace {

using ValueType = OfflineEvent::eValueType;

struct TypedText {
    ValueType type;
    std::string text;
};

TypedText ToTypedText(const engine::VariantValue& value) {
    return std::visit(
        [](const auto& v) -> TypedText {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, std::int32_t>) {
                return {ValueType::INT, std::to_string(v)};
            } else if constexpr (std::is_same_v<V, std::int64_t>) {
                return {ValueType::LONG, std::to_string(v)};
            } else if constexpr (std::is_same_v<V, float>) {
                // The round-trip form keeps enough digits for parsing to give the same number
                // back.
                return {ValueType::FLOAT, engine::FormatRoundTrip(v)};
            } else if constexpr (std::is_same_v<V, double>) {
                return {ValueType::DOUBLE, engine::FormatRoundTrip(v)};
            } else if constexpr (std::is_same_v<V, bool>) {
                // No tag exists for a flag, so it is stored as STRING and GetParams returns it as
                // text, not as a flag.
                return {ValueType::STRING, std::string(engine::BoolText(v))};
            } else {
                return {ValueType::STRING, v};
            }
        },
        value);
}

template <class T>
engine::VariantValue OrText(const std::optional<T>& parsed, const std::string& text) {
    // A failed parse keeps the parameter: INT with "12" gives the integer 12, while INT with "abc"
    // gives the text "abc".
    if (parsed) return *parsed;
    return text;
}

engine::VariantValue FromTypedText(ValueType type, const std::string& text) {
    switch (type) {
        case ValueType::FLOAT:
            return OrText(engine::ParseFloat(text), text);
        case ValueType::DOUBLE:
        // ToTypedText never writes DECIMAL, so this tag can only come from a record made
        // elsewhere.
        case ValueType::DECIMAL:  // no decimal kind here: the nearest double
            return OrText(engine::ParseDouble(text), text);
        case ValueType::INT:
            return OrText(engine::ParseInt32(text), text);
        case ValueType::LONG:
            return OrText(engine::ParseInt64(text), text);
        case ValueType::STRING:
            break;
    }
    // Tags are read back as integers, so a value outside the enumeration can reach this line.
    return text;  // STRING, or a type this version does not know
}

}  // namespace

OfflineEvent OfflineEvent::CreateEvent(bool isNormalEvent, const std::string& eventName,
                                       const engine::VariantMap* parameters) {
    OfflineEvent event;
    event.normal = isNormalEvent;
    event.eName = eventName;
    if (parameters == nullptr || parameters->empty()) return event;
    for (const auto& [name, value] : *parameters) {
        // The three lists grow together, which keeps index i pointing at one parameter in all of
        // them.
        TypedText typed = ToTypedText(value);
        event.pName.push_back(name);
        event.types.push_back(typed.type);
        event.values.push_back(std::move(typed.text));
    }
    return event;
}

engine::VariantMap OfflineEvent::GetParams() const {
    engine::VariantMap parameters;
    // With lengths 3, 2 and 3 only the first two parameters are rebuilt, and no index passes the
    // end of a list.
    const std::size_t count = std::min({pName.size(), types.size(), values.size()});
    for (std::size_t i = 0; i < count; ++i) parameters.Set(pName[i], FromTypedText(types[i], values[i]));
    return parameters;
}

void OfflineEventHandler::AddEvent(bool normal, const std::string& eName, const engine::VariantMap* map) {
    // Leaves 49 events so that the new one makes 50: a queue of 50 loses its oldest one, a queue
    // of 53 its oldest four. The size test also keeps the end iterator's offset inside the vector.
    if (events.size() >= MAX_EVENT) events.erase(events.begin(), events.end() - (MAX_EVENT - 1));
    events.push_back(OfflineEvent::CreateEvent(normal, eName, map));
}

void OfflineEventHandler::Trim() {
    // Nothing is appended here, so the full 50 stay: a queue of 53 loses its oldest three.
    if (events.size() > MAX_EVENT) events.erase(events.begin(), events.end() - MAX_EVENT);
}

}  // namespace brume
