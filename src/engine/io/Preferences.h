#pragma once
// Small key-value settings (integers, floats, texts) kept in one JSON file in the data folder.
//
// Values live in memory; Save writes them all at once, atomically, so a crash leaves the previous
// file whole. A missing file starts empty; a broken one is logged as a warning and also starts empty
// (the next Save replaces it). Each getter answers only for its own kind: GetInt of a key that holds
// a text gives the fallback. Non-finite floats cannot be stored in JSON and come back as missing.

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

class Preferences {
public:
    static constexpr std::string_view kFileName = "preferences.json";

    // Loads `folder`/preferences.json when it exists.
    explicit Preferences(std::filesystem::path folder);

    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;

    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes the file (creating the folder if needed); false, logged, when it could not be written.
    bool Save() const;

    const std::filesystem::path& filePath() const { return path_; }

private:
    using Value = std::variant<int, float, std::string>;

    void Load();
    template <class T>
    const T* Find(std::string_view key) const;
    void Put(std::string_view key, Value value);

    std::filesystem::path path_;
    std::map<std::string, Value, std::less<>> values_;
};

}  // namespace engine
