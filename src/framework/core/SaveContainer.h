#pragma once
// The plain (unscrambled) text of a save file: the records' JSON texts by name,
//
//   {"_keys":["SaveGameData","dailyreward"],"_values":["{...}","{...}"],"_digest":"9f0c2d1e4b7a6385"}
//
// "_keys" and "_values" are parallel lists, the i-th text belonging to the i-th name. "_digest" is
// a check of both lists (64-bit FNV-1a over each name and text with its length, as 16 lowercase hex
// digits): any change to a name or a text, a single flipped bit included, no longer matches it. It
// guards against damage, not against someone who means to edit the file. Files written before the
// digest existed have no "_digest" and still read; older readers ignore the extra member.

#include <optional>
#include <string>
#include <string_view>

#include "engine/rt/KeyValueMap.h"

namespace brume {

using SaveRecordTexts = engine::KeyValueMap<std::string, std::string>;

// The container text of the records, in their order.
std::string EncodeSaveContainer(const SaveRecordTexts& records);

// The records of a container text; nullopt, with the reason in `problem`, when the text is not
// exactly that container: not JSON (or nested too deep), another member, lists that are not lists
// of texts or differ in length, or a digest that does not match.
std::optional<SaveRecordTexts> DecodeSaveContainer(std::string_view plain, std::string* problem = nullptr);

}  // namespace brume
