#pragma once
// The context of one strict read of a content file: the file's name, the JSON pointer of the value
// being read, and what references resolve against (the file's top objects; the resource registry).
// Every problem becomes a ContentError naming the file and the pointer.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/io/Json.h"

namespace engine {

class Asset;
class SceneObject;

class ContentReader {
public:
    // `file` is relative to the resource root, with its extension; `pointer` is where reading starts.
    explicit ContentReader(std::string file, std::string pointer = {});

    // One step deeper into the pointer for as long as the returned object lives.
    class Step {
    public:
        Step(const Step&) = delete;
        Step& operator=(const Step&) = delete;
        ~Step() { reader_.pointer_.resize(mark_); }

    private:
        friend class ContentReader;
        Step(ContentReader& reader, std::size_t mark) : reader_(reader), mark_(mark) {}
        ContentReader& reader_;
        std::size_t mark_;
    };
    [[nodiscard]] Step Enter(std::string_view member);
    [[nodiscard]] Step Enter(std::size_t index);

    const std::string& file() const { return file_; }
    const std::string& pointer() const { return pointer_; }

    [[noreturn]] void Fail(std::string_view problem) const;
    // "expected <expected>, found <what `found` is>".
    [[noreturn]] void WrongType(const Json& found, std::string_view expected) const;

    // The objects that object references start from: a template's root, or a scene's root objects.
    // Without them (a data asset) object references are refused.
    void SetReferenceTops(std::vector<SceneObject*> tops) { tops_ = std::move(tops); }
    // The object at a path of names from the top ("Menu/Panel/OK", the first name being a top
    // object's); fails when a name is missing or shared by two siblings.
    SceneObject& ResolveObject(std::string_view path) const;
    // Another asset by resource path (loaded now when it is not cached); fails when it is missing
    // or broken.
    std::shared_ptr<Asset> LoadAsset(std::string_view path) const;

private:
    std::string file_;
    std::string pointer_;
    std::vector<SceneObject*> tops_;
};

// What a JSON value is, for messages: "a text \"abc\"", "the number 2.5", "an object", "null".
std::string DescribeJson(const Json& value);
// The registered name of a component or asset type, for messages.
std::string ContentTypeName(std::type_index type);

}  // namespace engine
