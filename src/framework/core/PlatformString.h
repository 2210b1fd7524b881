#pragma once
// One text per platform (a product's store identifier); this build answers the Android one.

#include <string>

#include "engine/rt/Reflect.h"

namespace brume {

class PlatformString {
public:
    PlatformString() = default;
    PlatformString(const PlatformString& other) = default;
    PlatformString& operator=(const PlatformString& other) = default;

    const std::string& getString() const { return android; }

    ENGINE_REFLECT(win32, android, ios)

private:
    std::string win32;
    std::string android;
    std::string ios;
};

}  // namespace brume
