#include "framework/core/SaveGameManager.h"

#include <exception>
#include <filesystem>
#include <optional>
#include <system_error>

#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "engine/io/Log.h"
#include "engine/scene/StaticReset.h"
#include "framework/core/Base64.h"
#include "framework/core/SaveContainer.h"
#include "framework/core/Utility.h"

namespace brume {
namespace fs = std::filesystem;

namespace {

SaveGameManager::StepObserver& Observer() {
    static SaveGameManager::StepObserver observer;
    return observer;
}

ENGINE_STATIC_RESET([] { Observer() = nullptr; });

void Step(std::string_view step) {
    if (const auto& observer = Observer()) observer(step);
}

// Temporaries of a save that a crash left behind: "<name>.tmp..." and "_<name>.tmp...". Only whole
// renames ever make a save file, so these are never read; they are removed at the next load.
void RemoveStaleTemporaries(const std::string& folder, const std::string& fileName) {
    const std::string mainPrefix = fileName + ".tmp";
    const std::string backupPrefix = "_" + fileName + ".tmp";
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (name.starts_with(mainPrefix) || name.starts_with(backupPrefix)) engine::Files::Delete(it->path());
    }
}

enum class FileState { Missing, Unreadable, Damaged, Read };

struct FileContent {
    FileState state = FileState::Missing;
    SaveGameManager::LoadGameDictionary records;
    std::string problem;  // why a present file was not read as a save
};

// One save file read, unscrambled and decoded; a save only when every registered record accepts
// the text the file holds for it.
FileContent ReadSaveFile(const fs::path& path, const SaveGameManager::SaveGameDictionary& registry) {
    if (!engine::Files::Exists(path)) return {};
    std::error_code error;
    std::optional<std::string> bytes = engine::Files::ReadAll(path, &error);
    if (!bytes) return {FileState::Unreadable, {}, error.message()};
    // An empty file is what a torn, non-atomic write leaves: not a save.
    if (bytes->empty()) return {FileState::Damaged, {}, "the file is empty"};
    SaveGameManager::SimpleEncrypt(*bytes);
    std::string problem;
    std::optional<SaveGameManager::LoadGameDictionary> records = DecodeSaveContainer(*bytes, &problem);
    if (!records) return {FileState::Damaged, {}, std::move(problem)};
    for (const auto& [name, entry] : registry) {
        const ISaveData* record = entry.get();
        const std::string* text = records->Find(name);
        if (record != nullptr && text != nullptr && !record->AcceptsData(*text))
            return {FileState::Damaged, {}, "the record \"" + name + "\" is damaged"};
    }
    return {FileState::Read, std::move(*records), {}};
}

// "<name>.unreadable", or the first of "<name>.unreadable.2", ".3", ... that is free.
fs::path FreeAsideName(const std::string& folder, const std::string& fileName) {
    const std::string base = folder + fileName + ".unreadable";
    fs::path candidate = base;
    std::error_code error;
    for (int n = 2; fs::exists(fs::symlink_status(candidate, error)); ++n)
        candidate = base + "." + std::to_string(n);
    return candidate;
}

}  // namespace

SaveGameManager::RegisteredRecord::RegisteredRecord(ISaveData* record) : record_(record) {
    if (auto* component = dynamic_cast<engine::Component*>(record)) {
        component_ = component;
        isComponent_ = true;
    }
}

ISaveData* SaveGameManager::RegisteredRecord::get() const {
    if (isComponent_ && component_.get() == nullptr) return nullptr;
    return record_;
}

void SaveGameManager::RegisterMandatoryData(const std::string& name, ISaveData* record) {
    mMandatory.Set(name, RegisteredRecord(record));
}

void SaveGameManager::RegisterOptionalData(const std::string& name, ISaveData* record) {
    mOptional.Set(name, RegisteredRecord(record));
}

void SaveGameManager::SetStepObserver(StepObserver observer) { Observer() = std::move(observer); }

// --- Saving ---------------------------------------------------------------------------------------

void SaveGameManager::Save(bool mandatory, bool optional, bool hasBackup) {
    if (mandatory) SaveRegistry(mMandatory, std::string(MANDATORY_SAVE_NAME), hasBackup);
    if (optional) SaveRegistry(mOptional, std::string(OPTIONAL_SAVE_NAME), hasBackup);
}

void SaveGameManager::SaveRegistry(SaveGameDictionary& registry, const std::string& fileName,
                                   bool hasBackup) {
    // Every flag is read, without stopping at the first set one.
    bool changed = false;
    for (const auto& [name, entry] : registry) {
        if (ISaveData* record = entry.get()) changed = record->DataChanged() || changed;
    }
    if (!changed) return;

    LoadGameDictionary content;
    for (const auto& [name, entry] : registry) {
        ISaveData* record = entry.get();
        if (record == nullptr) continue;
        content.Set(name, record->GetData());
        record->SetDataChanged(false);
    }
    if (SaveToFile(fileName, EncodeSaveContainer(content), hasBackup)) return;
    // Nothing reached the disk: the next periodic save must try again even without a new change.
    for (const auto& [name, entry] : registry) {
        if (ISaveData* record = entry.get()) record->SetDataChanged(true);
    }
}

bool SaveGameManager::SaveToFile(const std::string& fileName, std::string bytes, bool hasBackup) {
    try {
        const std::string folder = Utility::GetSavePath();
        if (!engine::Files::CreateDirectories(folder))
            return Fail(fileName, folder, "the folder cannot be created");
        SimpleEncrypt(bytes);
        Step("scrambled");
        if (!SetAsideUnreadableMain(fileName, folder)) return false;
        if (hasBackup) KeepBackup(fileName, folder);
        Step("backup kept");
        std::error_code error;
        if (!engine::Files::WriteAtomic(folder + fileName, bytes, &error))
            return Fail(fileName, folder + fileName,
                        error ? error.message() : "the file could not be written");
        mUnusedMain.Remove(fileName);
        mFailedSaves.Remove(fileName);
        Step("written");
        return true;
    } catch (const std::exception& e) {
        return Fail(fileName, Utility::GetSavePath() + fileName, e.what());
    }
}

bool SaveGameManager::Fail(const std::string& fileName, std::string path, std::string reason) {
    engine::Log::Error("Save " + fileName + " failed: " + path + ": " + reason);
    mFailedSaves.Set(fileName, SaveFailure{std::move(path), std::move(reason)});
    return false;
}

std::optional<SaveGameManager::SaveFailure> SaveGameManager::LastSaveFailure(
    const std::string& fileName) const {
    const SaveFailure* failure = mFailedSaves.Find(fileName);
    return failure ? std::optional<SaveFailure>(*failure) : std::nullopt;
}

// A main file that could not be read at load may still hold the newest progress (a permission or a
// passing I/O error): it moves to a name of its own before anything is written over it.
bool SaveGameManager::SetAsideUnreadableMain(const std::string& fileName, const std::string& folder) {
    if (mUnusedMain.Get(fileName, UnusedMain::Damaged) != UnusedMain::Unreadable) return true;
    const fs::path main = folder + fileName;
    if (!engine::Files::Exists(main)) {
        mUnusedMain.Remove(fileName);
        return true;
    }
    const fs::path aside = FreeAsideName(folder, fileName);
    std::error_code error;
    fs::rename(main, aside, error);
    if (error)
        return Fail(fileName, main.string(),
                    "the unreadable file cannot be moved aside (" + error.message() + ")");
    engine::Log::Error("Save " + fileName + ": the main file could not be read at load; it was moved to " +
                       aside.string());
    mUnusedMain.Remove(fileName);
    return true;
}

// Makes the current main file the backup. The backup is a second name for the main file (a hard
// link renamed over the old backup), so at every moment of the save a complete main file exists; the
// atomic write that follows gives the main name a new file and leaves the backup untouched.
void SaveGameManager::KeepBackup(const std::string& fileName, const std::string& folder) {
    const fs::path main = folder + fileName;
    const fs::path backup = folder + "_" + fileName;
    if (!engine::Files::Exists(main)) return;
    if (mUnusedMain.Contains(fileName) && engine::Files::Exists(backup)) {
        engine::Log::Info("Save " + fileName +
                          ": the backup is kept, the main file was not a save of this device");
        return;
    }
    fs::path link = backup;
    link += ".tmp";
    std::error_code error;
    fs::remove(link, error);
    fs::create_hard_link(main, link, error);
    if (!error && engine::Files::Move(link, backup)) return;
    engine::Files::Delete(link);
    // Without hard links the main file moves; until the write renames the new one in, the backup is
    // the newest complete save, which a load falls back to.
    if (!engine::Files::Move(main, backup)) {
        engine::Log::Warning("Save " + fileName + ": the previous file could not be kept as the backup");
    }
}

// --- Loading --------------------------------------------------------------------------------------

void SaveGameManager::Load(bool mandatory, bool optional, bool notification) {
    if (mandatory) LoadRegistry(mMandatory, std::string(MANDATORY_SAVE_NAME), false);
    if (optional) LoadRegistry(mOptional, std::string(OPTIONAL_SAVE_NAME), true);
    if (!notification) return;
    // Every record of both files has its text before the first of them hears that all are loaded.
    if (mandatory) {
        for (const auto& [name, entry] : mMandatory) {
            if (ISaveData* record = entry.get()) record->OnAllDataLoaded();
        }
    }
    if (optional) {
        for (const auto& [name, entry] : mOptional) {
            if (ISaveData* record = entry.get()) record->OnAllDataLoaded();
        }
    }
}

void SaveGameManager::LoadRegistry(SaveGameDictionary& registry, const std::string& fileName, bool optional) {
    const LoadGameDictionary content = ReadSave(registry, fileName, optional);
    for (const auto& [name, entry] : registry) {
        ISaveData* record = entry.get();
        if (record == nullptr) continue;
        record->SetData(content.Get(name, ""));
    }
}

// The records of the main file; of its backup when the main file is missing, unreadable or not a
// save of this device; none (every record takes its defaults) when neither reads.
SaveGameManager::LoadGameDictionary SaveGameManager::ReadSave(const SaveGameDictionary& registry,
                                                              const std::string& fileName, bool optional) {
    const std::string folder = Utility::GetSavePath();
    RemoveStaleTemporaries(folder, fileName);

    FileContent main = ReadSaveFile(folder + fileName, registry);
    if (main.state == FileState::Read) {
        mUnusedMain.Remove(fileName);
        return std::move(main.records);
    }
    if (main.state == FileState::Unreadable) {
        mUnusedMain.Set(fileName, UnusedMain::Unreadable);
        engine::Log::Error("Save " + fileName + " could not be read (" + main.problem +
                           "); trying its backup; the file is kept and moved aside at the next save");
    } else if (main.state == FileState::Damaged) {
        mUnusedMain.Set(fileName, UnusedMain::Damaged);
        const auto level = optional ? engine::LogLevel::Error : engine::LogLevel::Warning;
        engine::Log::Write(level, "Save " + fileName + " is damaged or was written on another device (" +
                                      main.problem + "); trying its backup");
    }

    FileContent backup = ReadSaveFile(folder + "_" + fileName, registry);
    if (backup.state == FileState::Read) {
        if (main.state != FileState::Missing)
            engine::Log::Info("Save " + fileName + " loaded from its backup");
        return std::move(backup.records);
    }
    if (backup.state != FileState::Missing) {
        engine::Log::Warning("Backup of save " + fileName + " does not read either (" + backup.problem +
                             "); the records start anew");
    }
    return {};
}

bool SaveGameManager::LoadFromFile(const std::string& fileName, std::string& bytes, bool /*hasBackup*/) {
    const std::string folder = Utility::GetSavePath();
    const fs::path main = folder + fileName;
    const fs::path backup = folder + "_" + fileName;
    const fs::path& source = engine::Files::Exists(main) ? main : backup;
    if (!engine::Files::Exists(source)) return false;
    std::optional<std::string> read = engine::Files::ReadAll(source);
    if (!read) {
        engine::Log::Error("Save " + fileName + ": " + source.string() + " could not be read");
        return false;
    }
    bytes = std::move(*read);
    SimpleEncrypt(bytes);
    return true;
}

// --- Scramble, deletion, Base64 ---------------------------------------------------------------------

void SaveGameManager::SimpleEncrypt(std::string& bytes) { SimpleEncrypt(bytes, Utility::GetUDID()); }

void SaveGameManager::SimpleEncrypt(std::string& bytes, std::string_view key) {
    if (key.empty()) {
        // The device layer never gives an empty identifier; should one appear, the bytes are left as
        // they are rather than dividing by a zero key length.
        engine::Log::Error("SaveGameManager: the device identifier is empty; the bytes are not scrambled");
        return;
    }
    const std::size_t length = key.size();
    for (std::size_t i = 0, k = 0; i < bytes.size(); ++i) {
        bytes[i] = static_cast<char>(bytes[i] ^ key[k]);
        if (++k == length) k = 0;
    }
}

bool SaveGameManager::DeleteSave(const std::string& fileName) {
    const std::string folder = Utility::GetSavePath();
    bool deleted = true;
    for (const std::string& path : {folder + fileName, folder + "_" + fileName}) {
        if (engine::Files::Exists(path) && !engine::Files::Delete(path)) {
            engine::Log::Error("Save " + fileName + ": " + path + " could not be deleted");
            deleted = false;
        }
    }
    return deleted;
}

void SaveGameManager::DeleteAll() {
    DeleteSave(std::string(MANDATORY_SAVE_NAME));
    DeleteSave(std::string(OPTIONAL_SAVE_NAME));
    mMandatory.Clear();
    mOptional.Clear();
    mUnusedMain.Clear();
}

std::string SaveGameManager::StringToEncryptBase64(std::string_view text) {
    std::string bytes(text);
    SimpleEncrypt(bytes);
    return Base64::Encode(bytes);
}

std::string SaveGameManager::EncryptBase64ToString(std::string_view base64) {
    std::optional<std::string> bytes = Base64::Decode(base64);
    if (!bytes) {
        engine::Log::Error("SaveGameManager: the text is not Base64");
        return "";
    }
    SimpleEncrypt(*bytes);
    return std::move(*bytes);
}

}  // namespace brume
