#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <variant>

namespace nf {

// The persistent key-value store: integers, floats and texts by key. Backed by one JSON file written
// atomically (temporary file, fsync, rename, fsync of the folder): a crash at any instant leaves the old
// or the new file. A file that cannot be read is renamed aside with a timestamp, the error is logged,
// and the store starts with what it could recover; the only copy of a player's data is never overwritten.
//
// File: {"version":1,"values":{"KEY":{"int":5},"F":{"float":0.5},"T":{"text":"..."}}}. Floats are written
// with enough digits to reload bit-identical; non-finite floats as "nan", "inf" or "-inf".
// Beside it: "<file>.tmp" while a save is under way, "<file>.bak" the file as it was before the last save
// (the store is restored from it when the file cannot be read), "<file>.corrupt-YYYYMMDD-HHMMSS" a file
// that could not be read, kept as it was.
class Preferences {
public:
    using Value = std::variant<int, float, std::string>;

    // An in-memory store (no file): tests.
    Preferences() = default;
    // Loads `file` if it exists.
    explicit Preferences(std::filesystem::path file);

    int GetInt(const std::string& key, int defaultValue = 0) const;
    float GetFloat(const std::string& key, float defaultValue = 0) const;
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
    bool HasKey(const std::string& key) const;
    void SetInt(const std::string& key, int value);
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, const std::string& value);
    void DeleteKey(const std::string& key);
    void DeleteAll();
    // Writes the file when anything changed since the last save. False (and logged) on failure.
    bool Save();

    const std::map<std::string, Value>& values() const { return m_Values; }
    const std::filesystem::path& file() const { return m_File; }

    // The process-wide store the game uses. Front ends and tests install one; until then an
    // in-memory store is used.
    static Preferences& Instance();
    static void Install(std::unique_ptr<Preferences> store);

    // Whether saves wait for the disk (fsync of the file and its folder). On by default; benchmarks
    // switch it off to measure the store's own work.
    static void SetSyncEnabled(bool enabled);

private:
    void Load();
    bool RestoreFromBackup();
    void Set(const std::string& key, Value value);

    std::filesystem::path m_File;
    std::map<std::string, Value> m_Values;
    bool m_Dirty = false;
    // Set when an unreadable file could not be moved aside: saving would overwrite it.
    bool m_SaveBlocked = false;
};

}  // namespace nf
