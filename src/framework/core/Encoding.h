#pragma once
// Text as two-byte code units (UTF-16, little-endian) and back. Texts are UTF-8 everywhere else;
// invalid input becomes U+FFFD instead of failing.

#include <string>
#include <string_view>

namespace brume {

class Encoding {
public:
    static std::string GetBytes(std::string_view text);
    static std::string GetString(std::string_view bytes);
};

}  // namespace brume
