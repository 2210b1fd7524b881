/*
 * Turns a digest into hex text, lowest four bits first, filling a string of zeros from the right.
 */
#include "engine/rt/StateDigest.h"

namespace engine {

std::string StateDigest::ToHex(std::uint64_t digest) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text(16, '0');
    for (int i = 15; i >= 0; --i) {
        text[static_cast<size_t>(i)] = kDigits[digest & 0xfu];
        digest >>= 4;
    }
    return text;
}

}  // namespace engine
