// The save file's decoder and the game's saved records: the input is the unscrambled text of a save
// file. Whatever it holds, the decoder answers records or a refusal, and each record type reads
// any text without crashing, and writes back a text that it reads again.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/io/Json.h"
#include "engine/io/Log.h"
#include "engine/io/RecordJson.h"
#include "framework/core/SaveContainer.h"
#include "game/data/DailyRewardSaveData.h"
#include "game/data/GameData.h"
#include "game/services/GameAds.h"
#include "game/services/GameIAP.h"
#include "game/services/GameRemoteConfig.h"

namespace {

// A record read from `text` writes a text that reads back to the same one.
template <class Record>
void ReadRecord(std::string_view text) {
    Record record;
    if (!engine::FromJson(text, record)) return;
    const std::string written = engine::ToJson(record);
    Record again;
    if (!engine::FromJson(written, again) || engine::ToJson(again) != written) __builtin_trap();
}

void ReadEveryRecord(std::string_view text) {
    // The save-game manager's acceptance check must agree with the parser.
    const auto tree = engine::ParseJson(text);
    if (engine::IsJsonObject(text) != (tree && tree->is_object())) __builtin_trap();
    ReadRecord<game::GameData::SaveGameData>(text);
    ReadRecord<game::DailyRewardSaveData>(text);
    ReadRecord<game::GameAds::SaveData>(text);
    ReadRecord<game::GameIAP::SaveData>(text);
    ReadRecord<game::GameRemoteConfig::SaveGameData>(text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = (engine::Log::SetEcho(false), true);
    (void)quiet;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (const auto records = brume::DecodeSaveContainer(text)) {
        // What decodes encodes to a container that decodes to the same records.
        if (brume::DecodeSaveContainer(brume::EncodeSaveContainer(*records)) != records) __builtin_trap();
        for (const auto& [name, recordText] : *records) ReadEveryRecord(recordText);
    }
    ReadEveryRecord(text);
    engine::Log::ClearCapture();
    return 0;
}
