#pragma once
// A record the save-game manager stores. The record turns itself into JSON text and back, and tells
// the manager through DataChanged when it has changed since the last save.
//
//   class DailyRewardManager : public brume::SingletonMono<DailyRewardManager>, public brume::ISaveData {
//       std::string GetData() override { return engine::ToJson(mData); }
//       void SetData(const std::string& text) override { ... }
//       void RegisterSaveData() override { SaveGameManager::I()->RegisterMandatoryData("dailyreward", this);
//       }
//   };

#include <string>

namespace brume {

class ISaveData {
public:
    virtual ~ISaveData() = default;

    // The record's JSON text, as the engine's record serialiser writes the record object.
    virtual std::string GetData() = 0;
    // The record's stored JSON text, or the empty text when nothing is stored: then the record takes
    // its defaults.
    virtual void SetData(const std::string& text) = 0;
    // Whether `text` is a stored form of this record: the save-game manager asks every record before
    // it hands out the texts of a file, and tries the backup when one refuses. The empty text (the
    // file holds nothing for the record) is always accepted; by default any JSON object is, which
    // is the form of every record the engine's serialiser writes.
    virtual bool AcceptsData(const std::string& text) const;
    // Called once every registered record has received its text.
    virtual void OnAllDataLoaded() = 0;
    // Registers the record with the save-game manager under its name.
    virtual void RegisterSaveData() = 0;
    // True when the record changed since it was last saved; set by the record, cleared by a save.
    virtual bool DataChanged() const = 0;
    virtual void SetDataChanged(bool changed) = 0;
};

}  // namespace brume
