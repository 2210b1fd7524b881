/*
 * Converts between UTF-8 text and little-endian UTF-16 bytes. GetBytes decodes to code points and
 * writes each as one unit or a surrogate pair; GetString gathers units, joins pairs and writes
 * UTF-8. What cannot be decoded is replaced, so invalid input does not survive a round trip.
 */
#include "framework/core/Encoding.h"

#include <cstdint>
#include <vector>

namespace brume {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// The code points of a UTF-8 text; a malformed sequence gives one U+FFFD per bad byte.
std::vector<char32_t> DecodeUtf8(std::string_view text) {
    std::vector<char32_t> points;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The high bits of the lead byte give the sequence length. 0 marks a byte that cannot
        // start one: a continuation byte, or 0xF8 and above.
        const int length = lead < 0x80           ? 1
                           : (lead >> 5) == 0x6  ? 2
                           : (lead >> 4) == 0xE  ? 3
                           : (lead >> 3) == 0x1E ? 4
                                                 : 0;
        char32_t point = length == 1   ? lead
                         : length == 2 ? lead & 0x1F
                         : length == 3 ? lead & 0x0F
                                       : lead & 0x07;
        // Checked before the loop so that no byte past the end of the text is read.
        bool valid = length > 0 && i + length <= text.size();
        for (int k = 1; valid && k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            valid = (next & 0xC0) == 0x80;
            point = (point << 6) | (next & 0x3F);
        }
        // The smallest code point that needs each length, indexed by length. It rejects overlong
        // forms: 0xC0 0x80 decodes to 0, below the 0x80 required for two bytes.
        const char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
        valid = valid && point >= smallest[length] && point <= 0x10FFFF && (point < 0xD800 || point > 0xDFFF);
        points.push_back(valid ? point : kReplacement);
        // After a bad sequence only one byte is skipped, so the next is tried as a lead: 0xE2 0x41
        // gives U+FFFD and then "A".
        i += valid ? static_cast<std::size_t>(length) : 1;
    }
    return points;
}

// Does not check its input; GetString replaces lone surrogates before calling it. U+20AC takes the
// three-byte branch and becomes E2 82 AC.
void AppendUtf8(std::string& out, char32_t point) {
    if (point < 0x80) {
        out += static_cast<char>(point);
    } else if (point < 0x800) {
        out += static_cast<char>(0xC0 | (point >> 6));
        out += static_cast<char>(0x80 | (point & 0x3F));
    } else if (point < 0x10000) {
        out += static_cast<char>(0xE0 | (point >> 12));
        out += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (point & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (point >> 18));
        out += static_cast<char>(0x80 | ((point >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (point & 0x3F));
    }
}

// Low byte first: 0x20AC is written as AC 20.
void AppendUnit(std::string& out, std::uint16_t unit) {
    out += static_cast<char>(unit & 0xFF);
    out += static_cast<char>(unit >> 8);
}

}  // namespace

std::string Encoding::GetBytes(std::string_view text) {
    std::string bytes;
    for (char32_t point : DecodeUtf8(text)) {
        if (point < 0x10000) {
            AppendUnit(bytes, static_cast<std::uint16_t>(point));
        } else {
            // The offset fits in 20 bits, ten for each half. U+1F600 has offset 0xF600 and becomes
            // 0xD83D, 0xDE00.
            const char32_t offset = point - 0x10000;
            AppendUnit(bytes, static_cast<std::uint16_t>(0xD800 | (offset >> 10)));
            AppendUnit(bytes, static_cast<std::uint16_t>(0xDC00 | (offset & 0x3FF)));
        }
    }
    return bytes;
}

std::string Encoding::GetString(std::string_view bytes) {
    std::vector<std::uint16_t> units;
    // Comparing i + 1 with the size leaves out an odd last byte and avoids the wrap that size() -
    // 1 would have on empty input.
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        units.push_back(static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[i]) |
                                                   (static_cast<unsigned char>(bytes[i + 1]) << 8)));
    }
    std::string text;
    for (std::size_t i = 0; i < units.size(); ++i) {
        const std::uint16_t unit = units[i];
        // Only a high surrogate directly followed by a low one forms a pair and uses up both
        // units. A lone surrogate is replaced, and the unit after it is still read on its own.
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < units.size() && units[i + 1] >= 0xDC00 &&
            units[i + 1] <= 0xDFFF) {
            AppendUtf8(text, 0x10000 + ((char32_t{unit} - 0xD800) << 10) + (char32_t{units[i + 1]} - 0xDC00));
            ++i;
        } else {
            AppendUtf8(text, unit >= 0xD800 && unit <= 0xDFFF ? kReplacement : unit);
        }
    }
    // A dangling odd byte is half a code unit.
    if (bytes.size() % 2 != 0) AppendUtf8(text, kReplacement);
    return text;
}

}  // namespace brume
