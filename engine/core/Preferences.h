#pragma once
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <variant>

namespace nf {

// The persistent key-value store: integers, floats and texts by key. Backed by one JSON file written
// atomically (temporary file, rename): a process killed at any instant leaves the old or the new file.
// The disk is waited for (fsync of the file and its folder) at every save, or, in batched mode, at most
// every kSyncInterval and whenever the owner asks (Flush, EndFrame). A file that cannot be read (not
// valid JSON, a member twice in one object, nested past kStoredJsonMaxDepth, values of the wrong kind)
// is renamed aside with a timestamp, the error is logged, and the store starts with what it could
// recover; the only copy of a player's data is never overwritten.
//
// File: {"version":1,"values":{"KEY":{"int":5},"F":{"float":0.5},"T":{"text":"..."}}}. Floats are written
// with enough digits to reload bit-identical; non-finite floats as "nan", "inf" or "-inf".
// Beside it: "<file>.tmp-<process id>" while that process writes it (a leftover of a process that is
// gone is removed at load), "<file>.bak" the file as it was before the last save (in batched mode, before
// the last save that followed a sync, so it always is a file that was on the disk; the store is restored
// from it when the file is missing or cannot be read), "<file>.corrupt-YYYYMMDD-HHMMSS" a file that could
// not be read (anything but a regular file, a FIFO say, is never opened for reading), kept as it was, and
// "<file>.<label>-YYYYMMDD-HHMMSS" copies kept on request (KeepCopy, KeepBackupCopy).
class Preferences {
public:
    using Value = std::variant<int, float, std::string>;

    // An in-memory store (no file): tests.
    Preferences() = default;
    // Loads `file` if it exists.
    explicit Preferences(std::filesystem::path file);
    // A batched store writes and syncs what is pending.
    ~Preferences();
    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;

    int GetInt(const std::string& key, int defaultValue = 0) const;
    float GetFloat(const std::string& key, float defaultValue = 0) const;
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
    bool HasKey(const std::string& key) const;
    // Whether the store's file (or the backup it was restored from) held `key` when it was read.
    bool HeldAtLoad(const std::string& key) const { return m_LoadedKeys.count(key) != 0; }
    void SetInt(const std::string& key, int value);
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, const std::string& value);
    void DeleteKey(const std::string& key);
    void DeleteAll();
    // Writes the file when anything changed since the last save. False (and logged) on failure. In
    // batched mode it only asks for the write, which EndFrame does, and returns true.
    bool Save();
    // Batched mode: the saves asked for during a frame are written once, at its end, and the disk is
    // waited for at most every kSyncInterval. Off by default (every save is written and synced at once).
    void SetBatched(bool batched);
    bool batched() const { return m_Batched; }
    // The end of a frame: writes the save asked for during it, then waits for the disk when `syncNow`
    // or when the oldest write not yet on the disk is kSyncInterval old. False when the write failed.
    bool EndFrame(bool syncNow);
    // Writes any change at once and waits until every write is on the disk (before a pause or a quit).
    bool Flush();
    // The next write leaves "<file>.bak" as it is: the file holds less than the backup (values were just
    // taken back from it), so a kill between the two renames of that write must not leave both without them.
    void KeepBackupAsItIs() { m_BackupHeld = true; }
    // Called after each successful write of the file (every save of a store without a file).
    void SetWriteListener(std::function<void()> listener) { m_WriteListener = std::move(listener); }
    // Copies "<file>.bak" as it is to "<file>.<label>-YYYYMMDD-HHMMSS" and returns the copy's path;
    // nullopt with `reason` set when there is no backup or it cannot be copied.
    std::optional<std::filesystem::path> KeepBackupCopy(const std::string& label, std::string& reason) const;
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
    // Called once a save is on the disk: at once for a store that saves one save at a time, at the sync
    // for a batched one (the browser's front end then copies the data folder to the browser's own
    // storage); empty: none.
    static void SetSavedListener(std::function<void()> listener);

    // The longest a batched store leaves a write unsynced while frames run.
    static constexpr std::chrono::milliseconds kSyncInterval{500};

    // What every store of the process did to the disk, for measurements.
    struct DiskCounts {
        uint64_t saves = 0;   // Save() calls with a change to store
        uint64_t writes = 0;  // files written and renamed into place
        uint64_t syncs = 0;   // fsync calls, of files and folders
        std::chrono::nanoseconds busy{0};  // spent writing and syncing
    };
    static DiskCounts diskCounts();

private:
    void Load();
    bool RestoreFromBackup();
    void Set(const std::string& key, Value value);
    bool Write();
    void SyncToDisk();
    std::filesystem::path TemporaryFile() const;
    void RemoveLeftoverTemporaries() const;

    std::filesystem::path m_File;
    std::map<std::string, Value> m_Values;
    std::set<std::string> m_LoadedKeys;
    bool m_Dirty = false;
    // Set when an unreadable file could not be moved aside: saving would overwrite it.
    bool m_SaveBlocked = false;
    bool m_Batched = false;
    bool m_BackupHeld = false;
    bool m_WriteAsked = false;
    // When the oldest write not yet synced was done; nullopt when everything written is on the disk.
    std::optional<std::chrono::steady_clock::time_point> m_UnsyncedSince;
    std::function<void()> m_WriteListener;
};

}  // namespace nf
