#include "data/User.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <variant>
#include <vector>

#include "data/Characters.h"
#include "data/Collections.h"
#include "data/DateTimeText.h"
#include "data/JsonFieldReader.h"
#include "data/JsonFieldWriter.h"
#include "data/StoredKeys.h"
#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "engine/core/StoredJson.h"

namespace nf {

namespace {

std::unique_ptr<UserData> s_Data;
// "User data: saved (...)" of the record stored last, logged once the store has written it.
std::string s_UnannouncedSave;
// The one-time wipe deleted the record in this process: its absence is no loss.
bool s_WipedThisRun = false;

// How the wipe marker is stored, for the log.
std::string MarkerText() {
    // Looks at the raw values because GetInt's default of 0 would make a missing marker look like
    // a stored 0.
    const auto& values = Preferences::Instance().values();
    const auto it = values.find(User::CLEARED_DATA);
    if (it == values.end()) return "missing";
    if (const int* i = std::get_if<int>(&it->second)) return std::to_string(*i);
    return "not an integer";
}

// A stored int or float as text.
std::string NumberText(const Preferences::Value& value) {
    if (const int* i = std::get_if<int>(&value)) return std::to_string(*i);
    // std::get throws for a text value, so the caller must have ruled text out first.
    return Json(std::get<float>(value)).dump();
}

// What a record holds that play only adds to, read from any document (members of the wrong type count 0).
struct Tally {
    int parts = 0;
    int painted = 0;
    int gems = 0;
    int characters = 0;

    // Whether `other` holds something this one lacks.
    bool Lacks(const Tally& other) const {
        return other.parts > parts || other.painted > painted || other.characters > characters;
    }
    std::string Text() const {
        return std::to_string(parts) + " parts, " + std::to_string(painted) + " painted, " + std::to_string(gems) +
               " gems, " + std::to_string(characters) + " characters";
    }
};

const Json* MemberOf(const Json& object, const char* name) {
    if (!object.is_object()) return nullptr;
    const auto it = object.find(name);
    return it == object.end() ? nullptr : &*it;
}

Tally TallyOf(const Json& document) {
    Tally tally;
    for (const char* series : {"main_series_progress", "daily_series_progress"}) {
        const Json* progress = MemberOf(document, series);
        const Json* collections = progress ? MemberOf(*progress, "collection_progress") : nullptr;
        if (!collections || !collections->is_object()) continue;
        for (const auto& [id, collection] : collections->items()) {
            if (const Json* parts = MemberOf(collection, "obtained_parts"); parts && parts->is_array())
                tally.parts += static_cast<int>(parts->size());
            if (const Json* painted = MemberOf(collection, "is_paint_complete"); painted && painted->is_boolean())
                tally.painted += painted->get<bool>() ? 1 : 0;
        }
    }
    if (const Json* gems = MemberOf(document, "gems"); gems && gems->is_number_integer()) tally.gems = gems->get<int>();
    if (const Json* owned = MemberOf(document, "unlocked_characters"); owned && owned->is_array())
        tally.characters = static_cast<int>(owned->size());
    return tally;
}

// Collects the names of a record's members.
struct MemberNameList {
    std::vector<const char*> names;
    template <class T>
    void operator()(const char* name, T&) {
        names.push_back(name);
    }
};

// The names of the record's members, in the stored document's order.
std::vector<const char*> MemberNames() {
    MemberNameList visitor;
    UserData record;
    record.Fields(visitor);
    return visitor.names;
}

// A store a game has run on before: the one-time wipe was done in an earlier launch and the store read
// at this launch had the first launch recorded. A record missing from such a store was lost, not never made.
bool PlayedBefore() {
    const Preferences& preferences = Preferences::Instance();
    return !s_WipedThisRun && preferences.GetInt(User::CLEARED_DATA, 0) == 2 &&
           preferences.HeldAtLoad(StoredKeys::HasPlayed.name) && preferences.GetInt(StoredKeys::HasPlayed.name, 0) != 0;
}

// Brings stored values no rule allows into range, and leaves out ids the content does not have; each
// change is logged with the member's path.
void BringIntoRange(UserData& record) {
    const std::string at = std::string(User::USER_DATA) + ".";
    const auto clamp = [&](const char* name, int& value, int low, int high) {
        const int fixed = std::clamp(value, low, high);
        if (fixed == value) return;
        Log::Warning("User data: {}{} is {}, outside {}..{}; it was set to {}", at, name, value, low, high, fixed);
        value = fixed;
    };
    if (record.gems < 0) {
        Log::Warning("User data: {}gems is {}; a balance is never negative, it was set to 0", at, record.gems);
        record.gems = 0;
    }
    clamp("keys", record.keys, 0, 3);
    clamp("available_daily_collection", record.available_daily_collection, 0, UserData::GetMaxStage(SeriesType::Daily));

    const CharacterDictionary& characters = Characters::all();
    std::vector<int> owned;
    std::set<int> seen;
    int unknown = 0;
    int repeated = 0;
    for (const int id : record.unlocked_characters) {
        if (!characters.ContainsKey(id)) ++unknown;
        else if (!seen.insert(id).second) ++repeated;
        else owned.push_back(id);
    }
    if (unknown > 0 || repeated > 0) {
        Log::Warning("User data: {}unlocked_characters: {} id(s) the content has no character for and {} repeated "
                     "id(s) were left out; {} character(s) kept", at, unknown, repeated, owned.size());
        record.unlocked_characters = std::move(owned);
    }
    if (!characters.ContainsKey(record.current_character_id)) {
        Log::Warning("User data: {}current_character_id {} is no character of the content; character {} is used", at,
                     record.current_character_id, Characters::STARTING_CHARACTER_ID);
        record.current_character_id = Characters::STARTING_CHARACTER_ID;
    }

    for (const SeriesType series : {SeriesType::Main, SeriesType::Daily})
        for (const auto& [key, entry] : record.GetSeries(series).collection_progress)
            if (!UserData::IsContentCollection(series, key))
                Log::Warning("User data: {}{}.collection_progress.\"{}\": the content has no such collection; the "
                             "entry is kept as it is and ignored", at,
                             series == SeriesType::Daily ? "daily_series_progress" : "main_series_progress", key);
}

// The progress document of the store's backup file when it is a usable JSON object.
std::optional<Json> BackupDocument() {
    const auto values = Preferences::Instance().BackupValues();
    if (!values) return std::nullopt;
    const auto it = values->find(User::USER_DATA);
    const std::string* text = it == values->end() ? nullptr : std::get_if<std::string>(&it->second);
    if (!text) return std::nullopt;
    std::string reason;
    std::optional<Json> document = ParseStoredJson<Json>(*text, reason);
    if (!document || !document->is_object()) return std::nullopt;
    return document;
}

// A document of a played store lacking members of the record takes them from the backup's document
// where that one has them; the others keep their defaults, logged, with a copy of the store kept first.
// False when nothing was missing.
bool TakeMissingMembers(Json& document) {
    if (!PlayedBefore()) return false;
    std::vector<const char*> missing;
    for (const char* name : MemberNames())
        if (!document.contains(name)) missing.push_back(name);
    if (missing.empty()) return false;
    Preferences& preferences = Preferences::Instance();
    const std::optional<Json> backup = BackupDocument();
    std::vector<const char*> reset;
    for (const char* name : missing) {
        if (backup && backup->contains(name)) {
            document[name] = (*backup)[name];
            Log::Warning("User data: the stored progress has no member \"{}\"; it was taken from {}", name,
                         preferences.backupFile().string());
        } else {
            reset.push_back(name);
        }
    }
    if (!reset.empty()) {
        std::string names;
        for (const char* name : reset) names += (names.empty() ? "\"" : ", \"") + std::string(name) + "\"";
        std::string reason;
        const std::optional<std::filesystem::path> copy = preferences.KeepCopy("before-reset", reason);
        Log::Error("User data: the stored progress has no member {} and no backup holds it: reset to the defaults; {}",
                   names, copy ? "the store as it was is kept in " + copy->string() : "the store could not be kept aside (" + reason + ")");
    }
    return true;
}

// The next save replaces the backup file: one holding progress the loaded record lacks is copied first.
void KeepRicherBackup(const Tally& loaded) {
    if (s_WipedThisRun) return;
    const std::optional<Json> backup = BackupDocument();
    if (!backup) return;
    const Tally held = TallyOf(*backup);
    if (!loaded.Lacks(held)) return;
    Preferences& preferences = Preferences::Instance();
    std::string reason;
    const std::optional<std::filesystem::path> copy = preferences.KeepBackupCopy("bak-more-progress", reason);
    if (copy)
        Log::Warning("User data: the backup {} holds more progress ({}) than the stored record ({}); it is kept as {} "
                     "before a save replaces it", preferences.backupFile().string(), held.Text(), loaded.Text(),
                     copy->string());
    else
        Log::Error("User data: the backup {} holds more progress ({}) than the stored record ({}) and cannot be kept "
                   "aside ({})", preferences.backupFile().string(), held.Text(), loaded.Text(), reason);
}

}  // namespace

UserData& User::data() {
    if (!s_Data) Load();
    return *s_Data;
}

bool User::Save() {
    Preferences& preferences = Preferences::Instance();
    const Json document = JsonFieldWriter::Write(data());
    std::string text = document.dump();
    const auto stored = preferences.values().find(USER_DATA);
    const std::string* storedText = stored == preferences.values().end() ? nullptr : std::get_if<std::string>(&stored->second);
    if (!storedText || *storedText != text) s_UnannouncedSave = "User data: saved (" + TallyOf(document).Text() + ")";
    preferences.SetString(USER_DATA, std::move(text));
    // The line says the record is in the file, so it waits for the store's write (at the end of the
    // frame for a batched store).
    preferences.SetWriteListener([] {
        if (s_UnannouncedSave.empty()) return;
        Log::Info("{}", s_UnannouncedSave);
        s_UnannouncedSave.clear();
    });
    return preferences.Save();
}

void User::ClearDataOnce() {
    Preferences& preferences = Preferences::Instance();
    const int marker = preferences.GetInt(CLEARED_DATA, 0);
    if (marker != 0 && marker != 1) return;
    if (!preferences.values().empty() && !preferences.file().empty()) {
        // Nothing vanishes: the store as it was stays beside it, in the store's own format.
        std::string reason;
        const std::optional<std::filesystem::path> copy = preferences.KeepCopy(WIPE_COPY_LABEL, reason);
        if (!copy) {
            Log::Error("User data: the one-time wipe of an old data layout was not done: the store could not be kept "
                       "aside first ({})", reason);
            return;
        }
        Log::Warning("User data: the wipe marker \"{}\" is {}: the one-time wipe of an old data layout deletes every "
                     "preference; the store as it was is kept in {}", CLEARED_DATA, MarkerText(), copy->string());
    }
    preferences.DeleteAll();
    preferences.SetInt(CLEARED_DATA, 2);
    preferences.Save();
    s_WipedThisRun = true;
}

void User::ResetForTests() {
    s_Data.reset();
    s_UnannouncedSave.clear();
    s_WipedThisRun = false;
}

void User::StartNewRecord() {
    // Assigned before Save, which calls data(); with s_Data still null that would enter Load
    // again.
    s_Data = std::make_unique<UserData>();
    s_Data->Init();
    Save();
}

std::string User::KeepAside(const std::string& text) {
    Preferences& preferences = Preferences::Instance();
    const std::string base = CORRUPT_KEY_PREFIX + DateTimeText::FormatCompact(LocalClock::Now());
    std::string key = base;
    // A second document kept within the same second gets the suffix "_2", the next "_3", so an
    // earlier copy is not overwritten.
    for (int n = 2; preferences.HasKey(key); ++n) key = base + "_" + std::to_string(n);
    preferences.SetString(key, text);
    return key;
}

void User::Load() {
    Preferences& preferences = Preferences::Instance();
    const auto stored = preferences.values().find(USER_DATA);
    const std::string* storedText = stored == preferences.values().end() ? nullptr : std::get_if<std::string>(&stored->second);
    if (stored == preferences.values().end() || (storedText && storedText->empty())) {
        const char* problem = storedText ? "is empty" : "is missing";
        const bool played = PlayedBefore();
        std::optional<Json> backup = played ? BackupDocument() : std::nullopt;
        if (!backup) {
            if (played)
                Log::Error("User data: the stored progress under \"{}\" {} in a store that has been played and no "
                           "backup holds one; a new record was started", USER_DATA, problem);
            StartNewRecord();
            return;
        }
        Log::Error("User data: the stored progress under \"{}\" {} in a store that has been played; the progress was "
                   "restored from {}", USER_DATA, problem, preferences.backupFile().string());
        preferences.KeepBackupAsItIs();
        Read(*backup, backup->dump());
        Save();
        return;
    }
    const std::string text = storedText ? *storedText : NumberText(stored->second);
    std::string reason = "is a number, not a text";
    std::optional<Json> document;
    if (storedText) {
        std::string why;
        document = ParseStoredJson<Json>(text, why);
        if (!document || !document->is_object()) {
            reason = document || why == "not valid JSON" ? "is not a JSON object" : "cannot be used (" + why + ")";
            document.reset();
        }
    }
    if (document) {
        const bool completed = TakeMissingMembers(*document);
        KeepRicherBackup(TallyOf(*document));
        if (completed) preferences.KeepBackupAsItIs();
        Read(*document, text);
        if (completed) Save();
        return;
    }

    const std::string key = KeepAside(text);
    const std::string problem = std::string("User data: the stored progress under \"") + USER_DATA + "\" " + reason +
                                "; the original was kept under preferences key \"" + key + "\"";
    if (const std::optional<Json> backup = BackupDocument()) {
        Log::Error("{} and the progress was restored from {}", problem, preferences.backupFile().string());
        preferences.KeepBackupAsItIs();
        Read(*backup, backup->dump());
        Save();
        return;
    }
    Log::Error("{} and a new record was started", problem);
    StartNewRecord();
}

void User::Read(const Json& document, const std::string& text) {
    std::vector<std::string> problems;
    auto record = std::make_unique<UserData>();
    JsonFieldReader reader(document, USER_DATA, [&problems](const std::string& path, const std::string& problem) {
        problems.push_back(path + ": " + problem);
    });
    record->Fields(reader);
    BringIntoRange(*record);
    s_Data = std::move(record);
    if (problems.empty()) return;

    const std::string key = KeepAside(text);
    for (const std::string& problem : problems) Log::Error("User data: {}; that value was not read", problem);
    Log::Error("User data: {} stored value(s) could not be read: members kept their defaults, list entries were left "
               "out; the original document was kept under preferences key \"{}\"", problems.size(), key);
    // The recovered record replaces the unusable document, so it is set aside once, not at every launch.
    Save();
}

}  // namespace nf
