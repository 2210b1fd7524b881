// The save file with the records of a full profile: a save (serialise, scramble, backup rotation and
// the atomic write with its flushes) and a load (read, unscramble, parse, and each record reading
// its own text back).

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/io/Files.h"
#include "engine/io/Log.h"
#include "engine/io/RecordJson.h"
#include "engine/rt/Reflect.h"
#include "engine/testkit/Harness.h"
#include "framework/core/SaveContainer.h"
#include "framework/core/SaveGameManager.h"

namespace {

// Shaped like a fighter's saved progress.
struct FighterProgress {
    int id = 0;
    int level = 0;
    std::vector<int> statusSkin;
    std::vector<int> statusSkinMask;
    int indexSkin = 0;
    int indexSkinMask = -1;
    bool mIsActiveSkinMask = false;
    ENGINE_REFLECT(id, level, statusSkin, statusSkinMask, indexSkin, indexSkinMask, mIsActiveSkinMask)
};

// A stand-in for each saved record, filled to the size a long-played profile reaches.
struct StandInRecord {
    std::string name;
    std::int64_t savedAt = 637'765'344'000'000'000;
    int gold = 0;
    std::vector<FighterProgress> fighters;
    std::vector<int> counters;
    std::vector<float> values;
    std::vector<std::string> texts;
    ENGINE_REFLECT(name, savedAt, gold, fighters, counters, values, texts)
};

StandInRecord MakeRecord(const std::string& name, int fighters, int counters) {
    StandInRecord record;
    record.name = name;
    record.gold = 123456;
    for (int i = 0; i < fighters; ++i) {
        record.fighters.push_back(
            {i, 1 + i % 8, {1, 0, 1, 1, 0, 0}, {0, 1, 0, 0}, i % 3, i % 2 - 1, i % 2 == 0});
    }
    for (int i = 0; i < counters; ++i) {
        record.counters.push_back(i * 37 % 1000);
        record.values.push_back(static_cast<float>(i) * 0.37f);
        record.texts.push_back("2021-12-2" + std::to_string(i % 10) + "T08:05:03.1234567Z");
    }
    return record;
}

class StandInSaveData : public brume::ISaveData {
public:
    explicit StandInSaveData(StandInRecord record) : data_(std::move(record)) {}
    std::string GetData() override { return engine::ToJson(data_); }
    void SetData(const std::string& text) override {
        data_ = {};
        if (!text.empty()) engine::FromJson(text, data_);
    }
    void OnAllDataLoaded() override {}
    void RegisterSaveData() override { brume::SaveGameManager::I()->RegisterMandatoryData(data_.name, this); }
    bool DataChanged() const override { return changed_; }
    void SetDataChanged(bool changed) override { changed_ = changed; }
    void Touch() {
        ++data_.gold;
        changed_ = true;
    }
    std::size_t jsonSize() { return GetData().size(); }

private:
    StandInRecord data_;
    bool changed_ = true;
};

// The five records in the order the game registers them; the profile is the big one (~20 KB).
struct Profile {
    Profile() {
        records.emplace_back(MakeRecord("remote_config", 0, 25));
        records.emplace_back(MakeRecord("gameiap", 0, 20));
        records.emplace_back(MakeRecord("SaveGameData", 130, 60));
        records.emplace_back(MakeRecord("dailyreward", 0, 60));
        records.emplace_back(MakeRecord("ads", 0, 10));
        for (auto& record : records) record.RegisterSaveData();
        brume::SaveGameManager::I()->Save(true, true, true);
    }
    std::size_t totalJson() {
        std::size_t total = 0;
        for (auto& record : records) total += record.jsonSize();
        return total;
    }

    engine::testkit::Harness harness;
    std::vector<StandInSaveData> records;
};

void BM_SaveWithBackup(benchmark::State& state) {
    Profile profile;
    for (auto _ : state) {
        profile.records[2].Touch();
        brume::SaveGameManager::I()->Save(true, true, true);
    }
    state.counters["profile_json_bytes"] = static_cast<double>(profile.records[2].jsonSize());
    state.counters["all_json_bytes"] = static_cast<double>(profile.totalJson());
}
BENCHMARK(BM_SaveWithBackup)->Unit(benchmark::kMicrosecond);

void BM_SaveOnPause(benchmark::State& state) {
    Profile profile;
    for (auto _ : state) {
        profile.records[2].Touch();
        brume::SaveGameManager::I()->Save(true, false, false);
    }
}
BENCHMARK(BM_SaveOnPause)->Unit(benchmark::kMicrosecond);

void BM_SaveWithNothingChanged(benchmark::State& state) {
    Profile profile;
    for (auto _ : state) brume::SaveGameManager::I()->Save(true, true, true);
}
BENCHMARK(BM_SaveWithNothingChanged)->Unit(benchmark::kMicrosecond);

void BM_Load(benchmark::State& state) {
    Profile profile;
    for (auto _ : state) brume::SaveGameManager::I()->Load(true, true, true);
}
BENCHMARK(BM_Load)->Unit(benchmark::kMicrosecond);

// A damaged profile whose fighter list holds a million items (2 MB on disk): the load reads the
// whole text once to check it and once into the record, which keeps only the capped list.
void BM_LoadAMillionItemList(benchmark::State& state) {
    Profile profile;
    brume::SaveRecordTexts texts;
    std::string fighters = R"({"name":"SaveGameData","fighters":[0)";
    for (int i = 1; i < 1000000; ++i) fighters += ",0";
    texts.Set("SaveGameData", fighters + "]}");
    std::string bytes = brume::EncodeSaveContainer(texts);
    brume::SaveGameManager::SimpleEncrypt(bytes);
    engine::Files::WriteAll(profile.harness.dataFolder() / brume::SaveGameManager::MANDATORY_SAVE_NAME, bytes);
    engine::Log::SetEcho(false);
    for (auto _ : state) brume::SaveGameManager::I()->Load(true, true, true);
    engine::Log::SetEcho(true);
    state.counters["file_bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(BM_LoadAMillionItemList)->Unit(benchmark::kMillisecond);

}  // namespace
