#pragma once
// The player's saved state: records register under a name, and the manager packs their JSON texts
// into one container per file, {"_keys":[names],"_values":[texts]}, scrambles it byte by byte with the
// device's unique identifier (so it opens only on the device that wrote it) and writes it in one
// piece, keeping the previous file as "_" + name.
//
// Safety beyond the plain format:
//   - a write goes to a temporary file beside the target and is renamed over it, so a crash leaves
//     either the old or the new file, never a torn one; the backup is made by a hard link, so the
//     main file never goes missing;
//   - the container carries a digest of its records (SaveContainer.h), so damage is told apart
//     from a save;
//   - a main file that is present but is not a save of this device (damaged, written elsewhere, or
//     holding a text that one of the registered records refuses) does not cost the player's
//     progress: the backup is tried before the defaults, and such a file is never rotated over an
//     existing backup;
//   - a main file that is present but cannot be read is not damage: the backup loads, and the next
//     save first moves the unreadable file aside ("<name>.unreadable"), never over it;
//   - a failed write marks every record of that file as changed again, so the next save retries,
//     and is kept as the file's last failure until a write succeeds.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/rt/KeyValueMap.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "framework/core/ISaveData.h"
#include "framework/core/Singleton.h"

namespace brume {

class SaveGameManager : public Singleton<SaveGameManager> {
public:
    static constexpr std::string_view MANDATORY_SAVE_NAME = "mwovjtpamcjaytifnhyqlbprths";
    static constexpr std::string_view OPTIONAL_SAVE_NAME = "nalgowuthvnapqyewngoapwvz";

    // One registered record. A record that is a component is held by a weak handle too, so a record
    // destroyed with its scene is skipped instead of being called.
    class RegisteredRecord {
    public:
        RegisteredRecord() = default;
        explicit RegisteredRecord(ISaveData* record);
        // The record, or null when it was a component that has been destroyed.
        ISaveData* get() const;

    private:
        ISaveData* record_ = nullptr;
        engine::Ref<engine::Component> component_;
        bool isComponent_ = false;
    };
    // A file's registry: record name to record, in registration order.
    using SaveGameDictionary = engine::KeyValueMap<std::string, RegisteredRecord>;
    // A file's content in memory: record name to the record's JSON text.
    using LoadGameDictionary = engine::KeyValueMap<std::string, std::string>;
    // Declared for callers that hand records over as callbacks; nothing in the game uses them.
    using ObjectDataCallback = std::function<std::string()>;
    using StringDataCallback = std::function<void(const std::string&)>;

    // Puts the record into the registry under the name (replacing an earlier record of that name in
    // its place).
    void RegisterMandatoryData(const std::string& name, ISaveData* record);
    void RegisterOptionalData(const std::string& name, ISaveData* record);

    // Writes each chosen file whose records include a changed one; with hasBackup the previous file
    // becomes the "_" copy first.
    void Save(bool mandatory, bool optional, bool hasBackup);
    // Reads each chosen file and hands every registered record its text (empty when none); with
    // notification, then calls OnAllDataLoaded on every record.
    void Load(bool mandatory, bool optional, bool notification);

    // Scrambles the plain bytes and writes them as the file; true when written, false (logged) when
    // anything failed.
    bool SaveToFile(const std::string& fileName, std::string bytes, bool hasBackup);
    // The unscrambled bytes of the file, or of its "_" backup when the file is missing; false when
    // neither could be read. hasBackup is not used.
    bool LoadFromFile(const std::string& fileName, std::string& bytes, bool hasBackup = false);
    // Exclusive-or of every byte with the repeated bytes of the device identifier; its own inverse.
    static void SimpleEncrypt(std::string& bytes);
    // The same with a given key; an empty key leaves the bytes as they are (logged as an error).
    static void SimpleEncrypt(std::string& bytes, std::string_view key);
    // Deletes the file and its backup where they exist; false (logged) when a deletion failed.
    bool DeleteSave(const std::string& fileName);
    // Deletes both files with their backups and empties both registries.
    void DeleteAll();
    static std::string StringToEncryptBase64(std::string_view text);
    // The inverse of StringToEncryptBase64; empty (logged) for text that is not Base64.
    static std::string EncryptBase64ToString(std::string_view base64);

    // Why the latest write of a file failed; nullopt once a write of it succeeded, or before any.
    struct SaveFailure {
        std::string path;
        std::string reason;
    };
    std::optional<SaveFailure> LastSaveFailure(const std::string& fileName) const;

    const SaveGameDictionary& mandatoryRecords() const { return mMandatory; }
    const SaveGameDictionary& optionalRecords() const { return mOptional; }

    // Tests watch a save's steps ("scrambled", "backup kept", "written"); an exception thrown by the
    // observer stops the save there, as a crash would.
    using StepObserver = std::function<void(std::string_view step)>;
    static void SetStepObserver(StepObserver observer);

private:
    // Why the main copy of a file, present at load, was not used.
    enum class UnusedMain { Damaged, Unreadable };

    void SaveRegistry(SaveGameDictionary& registry, const std::string& fileName, bool hasBackup);
    void LoadRegistry(SaveGameDictionary& registry, const std::string& fileName, bool optional);
    LoadGameDictionary ReadSave(const SaveGameDictionary& registry, const std::string& fileName,
                                bool optional);
    bool SetAsideUnreadableMain(const std::string& fileName, const std::string& folder);
    void KeepBackup(const std::string& fileName, const std::string& folder);
    bool Fail(const std::string& fileName, std::string path, std::string reason);

    SaveGameDictionary mMandatory;
    SaveGameDictionary mOptional;
    // Files whose main copy was present at load but not used: a damaged one must not replace the
    // backup, an unreadable one must not be lost.
    engine::KeyValueMap<std::string, UnusedMain> mUnusedMain;
    engine::KeyValueMap<std::string, SaveFailure> mFailedSaves;
};

}  // namespace brume
