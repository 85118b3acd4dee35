#pragma once
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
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
// (the store is restored from it when the file is missing or cannot be read), "<file>.corrupt-YYYYMMDD-HHMMSS"
// a file that could not be read (anything but a regular file, a FIFO say, is never opened for reading),
// kept as it was, and "<file>.<label>-YYYYMMDD-HHMMSS" copies kept on request (KeepCopy).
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
    // Writes the values as they are now, in the store's own format, to a new file beside the store named
    // "<file>.<label>-YYYYMMDD-HHMMSS" ("-2", "-3"... appended when taken) and returns its path; nullopt
    // with `reason` set when it cannot be written or the store has no file.
    std::optional<std::filesystem::path> KeepCopy(const std::string& label, std::string& reason) const;
    // The values "<file>.bak" holds, or nullopt when there is no readable backup.
    std::optional<std::map<std::string, Value>> BackupValues() const;

    const std::map<std::string, Value>& values() const { return m_Values; }
    const std::filesystem::path& file() const { return m_File; }
    // "<file>.bak".
    std::filesystem::path backupFile() const;

    // The process-wide store the game uses. Front ends and tests install one; until then an
    // in-memory store is used.
    static Preferences& Instance();
    static void Install(std::unique_ptr<Preferences> store);

    // Whether saves wait for the disk (fsync of the file and its folder). On by default; benchmarks
    // switch it off to measure the store's own work.
    static void SetSyncEnabled(bool enabled);
    // Called after every save that reached the file (the browser's front end then copies the data
    // folder to the browser's own storage); empty: none.
    static void SetSavedListener(std::function<void()> listener);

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
