#pragma once
// Standard Base64 (RFC 4648 alphabet, '=' padding) for byte strings.

#include <optional>
#include <string>
#include <string_view>

namespace brume {

class Base64 {
public:
    static std::string Encode(std::string_view bytes);
    // The bytes, or nullopt when the text is not Base64 (wrong length, stray characters, misplaced
    // padding). Blanks are not allowed.
    static std::optional<std::string> Decode(std::string_view text);
};

}  // namespace brume
