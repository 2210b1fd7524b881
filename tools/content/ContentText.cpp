/*
 * Lays out a JSON tree as indented text: Write recurses through it and asks HasObjectInside at
 * each level whether the value may stay on one line.
 */
#include "content/ContentText.h"

namespace content {
namespace {

constexpr std::size_t kLineWidth = 100;

// True when an object lies at any depth below the value; the value itself does not count. An empty
// object counts too, so {"Image": {}} is split over lines.
bool HasObjectInside(const engine::Json& value) {
    if (value.is_object()) {
        for (const auto& [key, member] : value.items()) {
            if (member.is_object() || (member.is_array() && HasObjectInside(member))) return true;
        }
        return false;
    }
    if (value.is_array()) {
        for (const auto& item : value) {
            if (item.is_object() || HasObjectInside(item)) return true;
        }
    }
    return false;
}

void Write(const engine::Json& value, int indent, std::string& out) {
    const std::string flat = engine::DumpJson(value);
    // Scalars and empty containers stay flat whatever their length. Otherwise the indent counts
    // towards the limit but the key does not: at indent 4, 96 characters fit and 97 are split.
    if ((!value.is_object() && !value.is_array()) || value.empty() ||
        (!HasObjectInside(value) && flat.size() + static_cast<std::size_t>(indent) <= kLineWidth)) {
        out += flat;
        return;
    }
    const std::string inner(static_cast<std::size_t>(indent + 2), ' ');
    const std::string outer(static_cast<std::size_t>(indent), ' ');
    bool first = true;
    if (value.is_object()) {
        out += "{";
        for (const auto& [key, member] : value.items()) {
            out += first ? "\n" : ",\n";
            first = false;
            out += inner + engine::DumpJson(key) + ": ";
            Write(member, indent + 2, out);
        }
        out += "\n" + outer + "}";
        return;
    }
    out += "[";
    for (const auto& item : value) {
        out += first ? "\n" : ",\n";
        first = false;
        out += inner;
        Write(item, indent + 2, out);
    }
    out += "\n" + outer + "]";
}

}  // namespace

std::string LayoutJson(const engine::Json& value) {
    std::string out;
    Write(value, 0, out);
    out += "\n";
    return out;
}

}  // namespace content
