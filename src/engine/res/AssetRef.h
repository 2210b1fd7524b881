#pragma once
// A designer-set reference to another asset (a template, material, sprite, clip...), written in a
// content file as its resource path. It shares the asset: holding one keeps the asset alive after
// Resources has unloaded it.

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>

namespace engine {

namespace detail {
[[noreturn]] void ThrowEmptyAssetRef(const char* typeName);
}  // namespace detail

template <class T>
class AssetRef {
public:
    AssetRef() = default;
    AssetRef(std::nullptr_t) {}
    AssetRef(std::shared_ptr<T> asset, std::string path = {})
        : asset_(std::move(asset)), path_(std::move(path)) {}

    T* get() const { return asset_.get(); }
    // Using an empty reference is a logged, checked error (an exception), never a wild access.
    T* operator->() const { return checked(); }
    T& operator*() const { return *checked(); }
    explicit operator bool() const { return asset_ != nullptr; }
    bool operator==(std::nullptr_t) const { return asset_ == nullptr; }
    bool operator==(const AssetRef& other) const { return asset_ == other.asset_; }

    const std::shared_ptr<T>& shared() const { return asset_; }
    // The resource path it was read from (empty when it was set in code).
    const std::string& path() const { return path_; }

private:
    T* checked() const {
        if (!asset_) detail::ThrowEmptyAssetRef(typeid(T).name());
        return asset_.get();
    }
    std::shared_ptr<T> asset_;
    std::string path_;
};

}  // namespace engine
