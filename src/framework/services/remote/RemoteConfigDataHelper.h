#pragma once
// One remote parameter as the backend holds it: its text and the backend's conversions. Given only
// for values that came from the remote source. The Try forms answer none when the text is not of
// the kind, so a mistyped value can be told from a real false or 0.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/sdk/ConfigValue.h"

namespace brume {

class RemoteConfigDataHelper {
public:
    explicit RemoteConfigDataHelper(engine::ConfigValue value) : value_(std::move(value)) {}

    bool GetBooleanValue() const { return value_.booleanValue(); }
    const std::string& GetStringValue() const { return value_.stringValue(); }
    std::int64_t GetLongValue() const { return value_.longValue(); }
    double GetDoubleValue() const { return value_.doubleValue(); }
    std::vector<std::uint8_t> GetByteArrayValue() const { return value_.byteArrayValue(); }

    std::optional<bool> TryGetBooleanValue() const { return value_.TryBoolean(); }
    std::optional<std::int64_t> TryGetLongValue() const { return value_.TryLong(); }

    engine::ValueSource source() const { return value_.source(); }

private:
    engine::ConfigValue value_;
};

}  // namespace brume
