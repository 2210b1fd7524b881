/*
 * Turns save records into one JSON text and back. Encoding splits the records into two parallel
 * lists and adds a digest taken over the same records in the same order. Decoding checks the shape
 * first, then the types and lengths of the lists, pairs them up again and compares the digest
 * last, so a map is returned only after every check has passed.
 */
#include "framework/core/SaveContainer.h"

#include <cstdint>
#include <vector>

#include "engine/io/Json.h"

namespace brume {
namespace {

constexpr std::string_view kKeys = "_keys";
constexpr std::string_view kValues = "_values";
constexpr std::string_view kDigest = "_digest";

// 64-bit FNV-1a (Fowler, Noll, Vo). Each text goes in with its length first, so that moving bytes
// from one text to the next changes the digest too.
class Digest {
public:
    void Add(std::string_view text) {
        // The length goes in as eight bytes, lowest first, whatever the machine's byte order. The
        // pairs ("ab", "c") and ("a", "bc") therefore differ from the first byte: 2 against 1.
        const std::uint64_t length = text.size();
        for (int shift = 0; shift < 64; shift += 8) Byte(static_cast<unsigned char>(length >> shift));
        for (const char c : text) Byte(static_cast<unsigned char>(c));
    }

    std::string Hex() const {
        static constexpr char kHex[] = "0123456789abcdef";
        std::string out(16, '0');
        // The lowest four bits fill the last place, so a hash of 0x1f gives fourteen zeros and
        // then "1f"; leading zeros stay.
        for (int i = 0; i < 16; ++i) out[static_cast<std::size_t>(15 - i)] = kHex[(hash_ >> (4 * i)) & 0xF];
        return out;
    }

private:
    void Byte(unsigned char byte) {
        hash_ ^= byte;
        // Unsigned overflow wraps modulo 2^64, which the hash relies on.
        hash_ *= 0x100000001b3ULL;
    }

    std::uint64_t hash_ = 0xcbf29ce484222325ULL;
};

// A template because encoding passes the map and decoding a plain vector of pairs. The order
// counts: the same records in another order give another digest.
template <class Pairs>
std::string DigestOf(const Pairs& pairs) {
    Digest digest;
    for (const auto& [name, text] : pairs) {
        digest.Add(name);
        digest.Add(text);
    }
    return digest.Hex();
}

std::optional<SaveRecordTexts> Refuse(std::string* problem, std::string reason) {
    if (problem != nullptr) *problem = std::move(reason);
    return std::nullopt;
}

// The texts of a list that must hold only texts; false when it holds anything else.
bool Texts(const engine::Json& list, std::vector<std::string>& out) {
    out.reserve(list.size());
    for (const engine::Json& item : list) {
        // The texts before the wrong item stay in the output, so a caller must not use it after
        // false.
        if (!item.is_string()) return false;
        out.push_back(item.get<std::string>());
    }
    return true;
}

}  // namespace

std::string EncodeSaveContainer(const SaveRecordTexts& records) {
    engine::Json keys = engine::Json::array();
    engine::Json values = engine::Json::array();
    for (const auto& [name, text] : records) {
        keys.push_back(name);
        values.push_back(text);
    }
    engine::Json container = engine::Json::object();
    container[kKeys] = std::move(keys);
    container[kValues] = std::move(values);
    container[kDigest] = DigestOf(records);
    return engine::DumpJson(container);
}

std::optional<SaveRecordTexts> DecodeSaveContainer(std::string_view plain, std::string* problem) {
    std::string error;
    const std::optional<engine::Json> tree = engine::ParseJson(plain, &error);
    if (!tree) return Refuse(problem, "not JSON (" + error + ")");
    if (!tree->is_object()) return Refuse(problem, "not a JSON object");
    for (const auto& [member, value] : tree->items()) {
        if (member != kKeys && member != kValues && member != kDigest)
            return Refuse(problem, "unknown member \"" + member + "\"");
    }
    const engine::Json* keys = engine::FindMember(*tree, kKeys);
    const engine::Json* values = engine::FindMember(*tree, kValues);
    if (keys == nullptr || values == nullptr) return Refuse(problem, "\"_keys\" or \"_values\" is missing");
    std::vector<std::string> names;
    std::vector<std::string> texts;
    if (!keys->is_array() || !Texts(*keys, names)) return Refuse(problem, "\"_keys\" is not a list of texts");
    if (!values->is_array() || !Texts(*values, texts))
        return Refuse(problem, "\"_values\" is not a list of texts");
    // The pairing loop below runs over the names and indexes both lists, so the lengths must match
    // first.
    if (names.size() != texts.size()) {
        return Refuse(problem, "\"_keys\" holds " + std::to_string(names.size()) + " names but \"_values\" " +
                                   std::to_string(texts.size()) + " texts");
    }

    std::vector<SaveRecordTexts::Entry> pairs;
    pairs.reserve(names.size());
    for (std::size_t i = 0; i < names.size(); ++i)
        pairs.emplace_back(std::move(names[i]), std::move(texts[i]));
    // The digest is checked on the pairs exactly as read, before the map is built from them. A
    // container without one skips the check.
    if (const engine::Json* digest = engine::FindMember(*tree, kDigest)) {
        // The type test comes first, so the text is taken only from a string.
        if (!digest->is_string() || digest->get_ref<const std::string&>() != DigestOf(pairs))
            return Refuse(problem, "the digest does not match the records");
    }
    return SaveRecordTexts::FromPairs(std::move(pairs));
}

}  // namespace brume
