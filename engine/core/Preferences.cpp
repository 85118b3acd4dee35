/*
 * Keeps typed values in a map in memory and moves them to and from one JSON file. Loading runs
 * from ReadFile through Decode into the map, and turns to the backup when the main file is missing
 * or refused. Setters change memory and raise m_Dirty; a change reaches the main file only through
 * Save, which encodes the whole map, writes a temporary file, links the old file as backup and
 * renames the new one into place. The process shares one installed store, one sync flag and one
 * saved listener.
 */
#include "engine/core/Preferences.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <bit>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/core/LocalClock.h"
#include "engine/core/Log.h"

namespace nf {

namespace {

using json = nlohmann::json;
namespace fs = std::filesystem;

// Decode refuses any other number, so raising this makes existing files unreadable unless Decode
// also accepts the old one.
constexpr int kFormatVersion = 1;

std::atomic<bool> g_SyncEnabled{true};
std::function<void()> g_SavedListener;

fs::path WithSuffix(const fs::path& file, const std::string& suffix) {
    fs::path result = file;
    result += suffix;
    return result;
}

// Call it before anything else that may set errno, close included; callers build their reason
// first and close the descriptor after.
std::string ErrnoText() { return std::strerror(errno); }

// JSON has no number for NaN or the infinities, so they become strings that DecodeFloat maps back.
json EncodeFloat(float value) {
    if (std::isnan(value)) return "nan";
    if (std::isinf(value)) return value > 0 ? "inf" : "-inf";
    return static_cast<double>(value);  // a float is exact as a double, and doubles are written round-trip
}

// The cast undoes EncodeFloat's widening: 0.1f is stored as 0.10000000149011612 and returns to the
// same float. A JSON integer is taken too, so 5 reads as 5.0.
std::optional<float> DecodeFloat(const json& value) {
    if (value.is_number()) return static_cast<float>(value.get<double>());
    if (value.is_string()) {
        const auto& text = value.get_ref<const std::string&>();
        if (text == "nan") return std::numeric_limits<float>::quiet_NaN();
        if (text == "inf") return std::numeric_limits<float>::infinity();
        if (text == "-inf") return -std::numeric_limits<float>::infinity();
    }
    return std::nullopt;
}

std::string Encode(const std::map<std::string, Preferences::Value>& values) {
    // Starts as an object, not null, so that an empty store writes "values":{}, which Decode
    // requires.
    json entries = json::object();
    for (const auto& [key, value] : values) {
        if (const int* i = std::get_if<int>(&value))
            entries[key] = {{"int", *i}};
        else if (const float* f = std::get_if<float>(&value))
            entries[key] = {{"float", EncodeFloat(*f)}};
        else
            entries[key] = {{"text", std::get<std::string>(value)}};
    }
    json document = {{"version", kFormatVersion}, {"values", std::move(entries)}};
    // Bytes of a text that are not valid UTF-8 are written as U+FFFD rather than failing the save.
    return document.dump(-1, ' ', false, json::error_handler_t::replace);
}

// The values of a document, or nullopt with `reason` set.
std::optional<std::map<std::string, Preferences::Value>> Decode(const std::string& text, std::string& reason) {
    const json document = json::parse(text, nullptr, false);
    if (document.is_discarded()) {
        reason = "not valid JSON";
        return std::nullopt;
    }
    if (!document.is_object()) {
        reason = "the document is not a JSON object";
        return std::nullopt;
    }
    const auto version = document.find("version");
    if (version == document.end() || !version->is_number_integer() || version->get<int64_t>() != kFormatVersion) {
        reason = "\"version\" is missing or not " + std::to_string(kFormatVersion);
        return std::nullopt;
    }
    const auto entries = document.find("values");
    if (entries == document.end() || !entries->is_object()) {
        reason = "\"values\" is missing or not an object";
        return std::nullopt;
    }
    // All or nothing: one bad entry refuses the whole document, so Load turns to the backup
    // instead of running with, and later saving, a partial set.
    std::map<std::string, Preferences::Value> values;
    for (const auto& [key, entry] : entries->items()) {
        const std::string where = "values." + key;
        if (!entry.is_object() || entry.size() != 1) {
            reason = where + ": expected one of {\"int\": n}, {\"float\": x}, {\"text\": s}";
            return std::nullopt;
        }
        const auto kind = entry.begin();
        const std::string& type = kind.key();
        const json& value = kind.value();
        if (type == "int" && value.is_number_integer()) {
            // The parser holds non-negative integers as unsigned and negative ones as signed, so
            // each is compared in its own type: 2147483647 passes, 2147483648 does not. Read as
            // int64_t first, 18446744073709551615 would become -1 and pass.
            const bool fits = value.is_number_unsigned()
                                  ? value.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<int>::max())
                                  : value.get<int64_t>() >= std::numeric_limits<int>::min() &&
                                        value.get<int64_t>() <= std::numeric_limits<int>::max();
            if (!fits) {
                reason = where + ".int: out of the integer range";
                return std::nullopt;
            }
            values.emplace(key, static_cast<int>(value.get<int64_t>()));
        } else if (const auto number = type == "float" ? DecodeFloat(value) : std::nullopt) {
            values.emplace(key, *number);
        } else if (type == "text" && value.is_string()) {
            values.emplace(key, value.get<std::string>());
        } else {
            reason = where + "." + type + ": wrong type or unknown kind";
            return std::nullopt;
        }
    }
    return values;
}

const char* KindOfFile(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISFIFO(mode)) return "a FIFO";
    if (S_ISSOCK(mode)) return "a socket";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    return "a special file";
}

// Whole content of a regular file, or nullopt with `reason` set. Never blocks: anything but a regular
// file (a FIFO, a device, a folder) is refused before it is read.
std::optional<std::string> ReadFile(const fs::path& file, std::string& reason) {
    // O_NONBLOCK lets the open of a FIFO without a writer return at once, so its type can be
    // checked. The check uses the descriptor, not the path, so the file examined is the one read.
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        reason = "cannot open: " + ErrnoText();
        return std::nullopt;
    }
    struct stat info {};
    std::string refusal;
    if (::fstat(fd, &info) != 0)
        refusal = "cannot inspect: " + ErrnoText();
    else if (!S_ISREG(info.st_mode))
        refusal = std::string("not a regular file but ") + KindOfFile(info.st_mode);
    if (!refusal.empty()) {
        reason = std::move(refusal);
        ::close(fd);
        return std::nullopt;
    }
    std::string content;
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            reason = "read error: " + ErrnoText();
            ::close(fd);
            return std::nullopt;
        }
        if (got == 0) break;
        content.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(fd);
    return content;
}

// The values of a store file, or nullopt with `reason` set.
std::optional<std::map<std::string, Preferences::Value>> ReadStore(const fs::path& file, std::string& reason) {
    const std::optional<std::string> text = ReadFile(file, reason);
    return text ? Decode(*text, reason) : std::nullopt;
}

// Writes `text` to a new `file` and, when syncing, waits until it is on the disk.
bool WriteFileDurably(const fs::path& file, const std::string& text, bool sync, std::string& reason) {
    // Empties an existing file, so callers pass the temporary or a free name, never the store
    // itself. On failure a partial file may remain, which both callers remove.
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        reason = "cannot create " + file.string() + ": " + ErrnoText();
        return false;
    }
    const char* data = text.data();
    std::size_t left = text.size();
    while (left > 0) {
        // One write may take only part of the data: with 100 bytes left and 60 written, the loop
        // runs again for 40.
        const ssize_t written = ::write(fd, data, left);
        if (written < 0) {
            if (errno == EINTR) continue;
            reason = "cannot write " + file.string() + ": " + ErrnoText();
            ::close(fd);
            return false;
        }
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    if (sync && ::fsync(fd) != 0) {
        reason = "cannot sync " + file.string() + ": " + ErrnoText();
        ::close(fd);
        return false;
    }
    // Some file systems report a delayed write error only at close, so this counts as a failed
    // write.
    if (::close(fd) != 0) {
        reason = "cannot close " + file.string() + ": " + ErrnoText();
        return false;
    }
    return true;
}

// A rename is recorded in the folder, so syncing the file alone may lose it in a crash. An empty
// path is the parent of a bare file name and means the current folder. Errors are ignored, as the
// new file is already in place.
void SyncFolder(const fs::path& folder) {
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// Points `backup` at the current file (a hard link; a copy where links are not supported).
void KeepBackup(const fs::path& file, const fs::path& backup) {
    std::error_code ec;
    // With no current file the old backup stays; RestoreFromBackup relies on this when it saves
    // what it has just read from there.
    if (!fs::exists(file, ec)) return;
    fs::remove(backup, ec);
    // Both names now share one file. Save's rename then gives the main name to the new file and
    // leaves the old content under the backup name, which works only because the store is never
    // written in place.
    fs::create_hard_link(file, backup, ec);
    if (ec) fs::copy_file(file, backup, fs::copy_options::overwrite_existing, ec);
    if (ec) Log::Warning("Preferences: cannot keep the backup {}: {}", backup.string(), ec.message());
}

// "<file>.<label>-YYYYMMDD-HHMMSS" in local time, with "-2", "-3"... when that name is taken.
fs::path StampedName(const fs::path& file, const std::string& label) {
    const std::string stamp = FormatIsoLocalTime(SystemLocalClock().NowLocal());  // YYYY-MM-DDTHH:MM:SS
    std::string compact;
    for (char c : stamp) {
        if (c == 'T') compact += '-';
        else if (c != '-' && c != ':') compact += c;
    }
    const fs::path base = WithSuffix(file, "." + label + "-" + compact);
    fs::path name = base;
    std::error_code ec;
    // symlink_status does not follow links, so a dangling one also counts as taken. Each try
    // extends base, giving "-2" then "-3", not "-2-3".
    for (int n = 2; fs::exists(fs::symlink_status(name, ec)); ++n) name = WithSuffix(base, '-' + std::to_string(n));
    return name;
}

// Renames an unreadable file to "<file>.corrupt-YYYYMMDD-HHMMSS". The new name, or nullopt when it
// could not be moved.
std::optional<fs::path> MoveAside(const fs::path& file, std::string& reason) {
    const fs::path aside = StampedName(file, "corrupt");
    std::error_code ec;
    fs::rename(file, aside, ec);
    if (ec) {
        reason = ec.message();
        return std::nullopt;
    }
    return aside;
}

// Moves an unreadable file aside and logs it. False when it could not be moved.
bool SetAside(const fs::path& file, const std::string& problem) {
    std::string moveError;
    if (const auto aside = MoveAside(file, moveError)) {
        Log::Error("Preferences: {} cannot be read ({}); it was kept as {}", file.string(), problem, aside->string());
        return true;
    }
    Log::Error("Preferences: {} cannot be read ({}) and cannot be moved aside ({}); it is left as it is and will not "
               "be overwritten", file.string(), problem, moveError);
    return false;
}

std::unique_ptr<Preferences>& InstalledStore() {
    static std::unique_ptr<Preferences> store;
    return store;
}

}  // namespace

Preferences::Preferences(std::filesystem::path file) : m_File(std::move(file)) { Load(); }

void Preferences::Load() {
    std::error_code ec;
    // No file, no backup and no error is a first start and stays silent. If exists itself fails,
    // the state of the file is unknown and it is treated as unreadable.
    if (!fs::exists(m_File, ec) && !ec) {
        if (fs::exists(backupFile(), ec)) {
            Log::Error("Preferences: {} is missing; its backup is used", m_File.string());
            if (!RestoreFromBackup()) Log::Warning("Preferences: starting with an empty store");
        }
        return;
    }
    std::string problem;
    std::optional<std::map<std::string, Value>> loaded;
    if (ec) problem = ec.message();
    else loaded = ReadStore(m_File, problem);
    if (loaded) {
        m_Values = std::move(*loaded);
        return;
    }
    // Must precede RestoreFromBackup, which calls Save: if the bad file still has its name, the
    // flag keeps that save from replacing it. The flag is not cleared again, so such a store lives
    // in memory only.
    m_SaveBlocked = !SetAside(m_File, problem);
    if (!RestoreFromBackup()) Log::Warning("Preferences: starting with an empty store");
}

bool Preferences::RestoreFromBackup() {
    const fs::path backup = backupFile();
    std::error_code ec;
    if (!fs::exists(backup, ec)) return false;
    std::string problem;
    std::optional<std::map<std::string, Value>> loaded = ReadStore(backup, problem);
    if (!loaded) {
        SetAside(backup, problem);
        return false;
    }
    m_Values = std::move(*loaded);
    Log::Warning("Preferences: restored {} values from {}", m_Values.size(), backup.string());
    // Write the restored values back at once, so that the backup is not the only good copy any more.
    m_Dirty = true;
    Save();
    return true;
}

// A key holding another type counts as absent: after SetFloat("x", 5), GetInt("x", 1) returns 1,
// although HasKey("x") is true. The other getters do the same.
int Preferences::GetInt(const std::string& key, int defaultValue) const {
    const auto it = m_Values.find(key);
    const int* value = it == m_Values.end() ? nullptr : std::get_if<int>(&it->second);
    return value ? *value : defaultValue;
}

float Preferences::GetFloat(const std::string& key, float defaultValue) const {
    const auto it = m_Values.find(key);
    const float* value = it == m_Values.end() ? nullptr : std::get_if<float>(&it->second);
    return value ? *value : defaultValue;
}

std::string Preferences::GetString(const std::string& key, const std::string& defaultValue) const {
    const auto it = m_Values.find(key);
    const std::string* value = it == m_Values.end() ? nullptr : std::get_if<std::string>(&it->second);
    return value ? *value : defaultValue;
}

bool Preferences::HasKey(const std::string& key) const { return m_Values.count(key) != 0; }

void Preferences::SetInt(const std::string& key, int value) { Set(key, value); }
void Preferences::SetFloat(const std::string& key, float value) { Set(key, value); }
void Preferences::SetString(const std::string& key, const std::string& value) { Set(key, value); }

// An equal value leaves m_Dirty alone, which spares the next Save a file write. Values of
// different types are unequal, so int 5 over float 5 is stored and changes the key's type.
void Preferences::Set(const std::string& key, Value value) {
    auto it = m_Values.find(key);
    if (it != m_Values.end()) {
        const float* oldFloat = std::get_if<float>(&it->second);
        const float* newFloat = std::get_if<float>(&value);
        // Floats compare by their bits: 0 and -0 differ, and a NaN equals itself.
        const bool same = oldFloat && newFloat
                              ? std::bit_cast<uint32_t>(*oldFloat) == std::bit_cast<uint32_t>(*newFloat)
                              : it->second == value;
        if (same) return;
        it->second = std::move(value);
    } else {
        m_Values.emplace(key, std::move(value));
    }
    m_Dirty = true;
}

void Preferences::DeleteKey(const std::string& key) {
    if (m_Values.erase(key) != 0) m_Dirty = true;
}

void Preferences::DeleteAll() {
    if (m_Values.empty()) return;
    m_Values.clear();
    m_Dirty = true;
}

// With a file, m_Dirty is cleared only once the new content is in place, so after a failure the
// next call tries again.
bool Preferences::Save() {
    if (!m_Dirty) return true;
    if (m_File.empty()) {
        m_Dirty = false;
        return true;
    }
    if (m_SaveBlocked) {
        Log::Error("Preferences: not saved: {} could not be read nor moved aside", m_File.string());
        return false;
    }
    const bool sync = g_SyncEnabled.load(std::memory_order_relaxed);
    const fs::path folder = m_File.parent_path();
    std::error_code ec;
    if (!folder.empty()) fs::create_directories(folder, ec);
    // It lies in the store's own folder because rename replaces a file atomically only within one
    // file system. The name is cleared first, since the open in WriteFileDurably would follow a
    // symlink or wait on a FIFO found there.
    const fs::path temporary = WithSuffix(m_File, ".tmp");
    fs::remove(temporary, ec);  // a leftover of an interrupted save, or whatever else took the name
    std::string reason;
    if (!WriteFileDurably(temporary, Encode(m_Values), sync, reason)) {
        fs::remove(temporary, ec);
        Log::Error("Preferences: cannot save {}: {}", m_File.string(), reason);
        return false;
    }
    // Comes after the write, so that a failed write leaves the older backup alone, and before the
    // rename, which takes the name from the old file.
    KeepBackup(m_File, backupFile());
    if (::rename(temporary.c_str(), m_File.c_str()) != 0) {
        Log::Error("Preferences: cannot save {}: cannot replace it: {}", m_File.string(), ErrnoText());
        fs::remove(temporary, ec);
        return false;
    }
    if (sync) SyncFolder(folder);
    m_Dirty = false;
    // m_Dirty is already cleared, so a listener that calls Save returns at once instead of
    // recursing. After a restore this runs inside the constructor.
    if (g_SavedListener) g_SavedListener();
    return true;
}

// Writes what is in memory, unsaved changes included, and leaves m_Dirty and the backup alone. It
// also works while saving is blocked, as it takes a free name.
std::optional<std::filesystem::path> Preferences::KeepCopy(const std::string& label, std::string& reason) const {
    if (m_File.empty()) {
        reason = "the store has no file";
        return std::nullopt;
    }
    std::error_code ec;
    if (const fs::path folder = m_File.parent_path(); !folder.empty()) fs::create_directories(folder, ec);
    const fs::path copy = StampedName(m_File, label);
    if (!WriteFileDurably(copy, Encode(m_Values), g_SyncEnabled.load(std::memory_order_relaxed), reason)) {
        fs::remove(copy, ec);
        return std::nullopt;
    }
    return copy;
}

// Unlike RestoreFromBackup, it neither logs a bad backup nor moves it aside. Without the first
// test, a store with no file would look for ".bak" in the current folder.
std::optional<std::map<std::string, Preferences::Value>> Preferences::BackupValues() const {
    if (m_File.empty()) return std::nullopt;
    std::string problem;
    return ReadStore(backupFile(), problem);
}

std::filesystem::path Preferences::backupFile() const { return WithSuffix(m_File, ".bak"); }

Preferences& Preferences::Instance() {
    auto& store = InstalledStore();
    if (!store) store = std::make_unique<Preferences>();
    return *store;
}

// Destroys the previous store: references to it from Instance() become invalid and its unsaved
// changes are lost, as destruction does not save. After a null store, Instance() creates an empty
// in-memory one.
void Preferences::Install(std::unique_ptr<Preferences> store) { InstalledStore() = std::move(store); }

void Preferences::SetSyncEnabled(bool enabled) { g_SyncEnabled.store(enabled, std::memory_order_relaxed); }

void Preferences::SetSavedListener(std::function<void()> listener) { g_SavedListener = std::move(listener); }

}  // namespace nf
