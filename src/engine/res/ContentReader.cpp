/*
 * Keeps the place of a strict read and turns each problem into a ContentError for that place.
 * Enter lengthens the JSON pointer and the Step it returns shortens it again, so Fail, which the
 * other checks end in, reports whatever pointer the open steps have built. ResolveObject and
 * LoadAsset turn the texts of a file into live objects and assets, and fail the same way.
 * DescribeJson and ContentTypeName supply wording for messages.
 */
#include "engine/res/ContentReader.h"

#include <string>

#include "engine/res/AssetTypeRegistry.h"
#include "engine/res/ContentError.h"
#include "engine/res/ResourcePath.h"
#include "engine/res/Resources.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

// JSON pointer escaping: "~" and "/" inside a member name.
void AppendEscaped(std::string& out, std::string_view member) {
    // The member "a/b~c" becomes "a~1b~0c", so a slash in a name cannot be taken for a step of the
    // pointer.
    for (const char c : member) {
        if (c == '~') {
            out += "~0";
        } else if (c == '/') {
            out += "~1";
        } else {
            out += c;
        }
    }
}

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

}  // namespace

ContentReader::ContentReader(std::string file, std::string pointer)
    : file_(std::move(file)), pointer_(std::move(pointer)) {}

ContentReader::Step ContentReader::Enter(std::string_view member) {
    // The length before the step. Step's destructor cuts the pointer back to it, so steps must end
    // in the reverse order of their start, as locals in nested scopes do.
    const std::size_t mark = pointer_.size();
    pointer_ += '/';
    AppendEscaped(pointer_, member);
    return Step(*this, mark);
}

ContentReader::Step ContentReader::Enter(std::size_t index) {
    const std::size_t mark = pointer_.size();
    pointer_ += '/';
    pointer_ += std::to_string(index);
    return Step(*this, mark);
}

void ContentReader::Fail(std::string_view problem) const {
    throw ContentError(file_, pointer_, std::string(problem));
}

void ContentReader::WrongType(const Json& found, std::string_view expected) const {
    Fail("expected " + std::string(expected) + ", found " + DescribeJson(found));
}

SceneObject& ContentReader::ResolveObject(std::string_view path) const {
    if (tops_.empty()) Fail("object references are only allowed in templates and scenes");
    if (path.empty()) Fail("empty object path");
    const SceneObject* current = nullptr;
    size_t start = 0;
    // With <= a trailing slash is caught: for "Menu/" (size 5) the first pass ends at 4, start
    // becomes 5, and the second pass finds an empty name. For "Menu/Panel" (size 10) start ends at
    // 11 and the loop stops.
    while (start <= path.size()) {
        const size_t end = std::min(path.find('/', start), path.size());
        const std::string_view name = path.substr(start, end - start);
        // The path up to and including this name, so a message shows how far the walk got.
        const std::string walked(path.substr(0, end));
        if (name.empty()) Fail("empty name in object path " + Quoted(path));
        const SceneObject* found = nullptr;
        int matches = 0;
        // Counts every sibling with the name instead of stopping at the first, since the ambiguity
        // check below needs the total.
        auto consider = [&](const SceneObject* candidate) {
            if (candidate->name() != name) return;
            found = candidate;
            ++matches;
        };
        if (current) {
            for (int i = 0; i < current->childCount(); ++i) consider(current->GetChild(i));
        } else {
            for (const SceneObject* top : tops_) consider(top);
        }
        if (matches == 0) Fail("no object at " + Quoted(walked));
        // A reference must not depend on which of two same-named siblings comes first.
        if (matches > 1)
            Fail("object path " + Quoted(walked) + " is ambiguous: several objects have that name");
        current = found;
        start = end + 1;
    }
    // Not null here: an empty path was refused above, so at least one pass ran, and a pass without
    // a single match throws.
    return const_cast<SceneObject&>(*current);
}

std::shared_ptr<Asset> ContentReader::LoadAsset(std::string_view path) const {
    // The path's form is checked before the registry is asked, so a malformed path gets its own
    // message rather than a load error.
    if (const auto problem = ResourcePathProblem(path))
        Fail("invalid resource path " + Quoted(path) + ": " + *problem);
    LoadResult result = Resources::Current().LoadReferenced(path);
    if (!result.asset) Fail("cannot load " + Quoted(path) + ": " + result.error);
    return result.asset;
}

std::string DescribeJson(const Json& value) {
    switch (value.type()) {
        case Json::value_t::null:
            return "null";
        case Json::value_t::boolean:
            return value.get<bool>() ? "true" : "false";
        case Json::value_t::string: {
            const auto& text = value.get_ref<const std::string&>();
            return "a text " + Quoted(text.size() > 40 ? text.substr(0, 40) + "..." : text);
        }
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned:
        case Json::value_t::number_float:
            return "the number " + DumpJson(value);
        case Json::value_t::array:
            return "an array";
        case Json::value_t::object:
            return "an object";
        default:
            return "an unreadable value";
    }
}

std::string ContentTypeName(std::type_index type) {
    // A component registered with an empty name falls through to the asset types, and a type found
    // in neither gets the implementation's own type name.
    if (const auto* component = ComponentRegistry::Instance().Find(type);
        component && !component->name.empty())
        return component->name;
    if (const auto* asset = AssetTypeRegistry::Instance().Find(type)) return asset->name;
    return type.name();
}

}  // namespace engine
