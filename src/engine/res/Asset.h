#pragma once
// The base of everything Resources loads: templates, scenes and the data asset kinds (sprites,
// materials, tables...). An asset is shared: every loader of a path gets the same instance, and an
// asset lives as long as anyone holds it (std::shared_ptr), whether or not it is still cached.

#include <string>

namespace engine {

class ContentReader;

class Asset {
public:
    Asset() = default;
    virtual ~Asset() = default;
    Asset(const Asset&) = default;
    Asset& operator=(const Asset&) = default;

    // The asset's name: its file name without the extension, unless set otherwise.
    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    // Called once after a loader has read every field from a file, before anyone else sees the
    // asset: a kind that checks its fields as a whole does it here, failing through `reader` (which
    // points at the file's "fields").
    virtual void OnLoaded(ContentReader& /*reader*/) {}

private:
    std::string name_;
};

}  // namespace engine
