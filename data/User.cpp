/*
 * Keeps one progress record in memory and mirrors it as JSON text in the preferences. The first
 * data() call runs Load, which starts a new record, reads the stored object, or sets unusable text
 * aside and tries the backup. Save goes through data() too, so the record must be in place before
 * the loading steps call it. ClearDataOnce changes the store but not a record already in memory:
 * run after data(), the next Save would write the old progress back.
 */
#include "data/User.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

#include "data/DateTimeText.h"
#include "data/JsonFieldReader.h"
#include "data/JsonFieldWriter.h"
#include "engine/core/Log.h"
#include "engine/core/Preferences.h"

namespace nf {

namespace {

// Null means not loaded yet.
std::unique_ptr<UserData> s_Data;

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

// "User data: saved (P parts, C painted, G gems, K characters)", from the document just stored.
std::string SavedProgressLine(const Json& document) {
    int parts = 0;
    int painted = 0;
    // Indexing a const document needs the members to exist, so this must get a document the writer
    // has just produced, not one read from the store.
    for (const char* series : {"main_series_progress", "daily_series_progress"})
        for (const auto& [id, collection] : document[series]["collection_progress"].items()) {
            parts += static_cast<int>(collection["obtained_parts"].size());
            if (collection["is_paint_complete"].get<bool>()) ++painted;
        }
    return "User data: saved (" + std::to_string(parts) + " parts, " + std::to_string(painted) + " painted, " +
           std::to_string(document["gems"].get<int>()) + " gems, " +
           std::to_string(document["unlocked_characters"].size()) + " characters)";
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
    // Compared before SetString overwrites the old text, so saving an unchanged record logs no
    // progress line.
    const bool changed = preferences.GetString(USER_DATA, "") != text;
    preferences.SetString(USER_DATA, std::move(text));
    // The flush runs even for unchanged text, because other keys, such as one set by KeepAside,
    // may still be waiting to be written.
    if (!preferences.Save()) return false;
    if (changed) Log::Info("{}", SavedProgressLine(document));
    return true;
}

void User::ClearDataOnce() {
    Preferences& preferences = Preferences::Instance();
    const int marker = preferences.GetInt(CLEARED_DATA, 0);
    // A missing marker reads as 0 and is wiped; the 2 written below, like any other value, ends
    // the method here.
    if (marker != 0 && marker != 1) return;
    if (!preferences.values().empty() && !preferences.file().empty()) {
        // Nothing vanishes: the store as it was stays beside it, in the store's own format.
        std::string reason;
        const std::optional<std::filesystem::path> copy = preferences.KeepCopy(WIPE_COPY_LABEL, reason);
        if (!copy) {
            Log::Error("User data: the one-time wipe of an old data layout was not done: the store could not be kept "
                       "aside first ({})", reason);
            // The marker is left as it was, so the next call tries the wipe again.
            return;
        }
        // Logged before DeleteAll, since MarkerText reads the marker that is about to be deleted.
        Log::Warning("User data: the wipe marker \"{}\" is {}: the one-time wipe of an old data layout deletes every "
                     "preference; the store as it was is kept in {}", CLEARED_DATA, MarkerText(), copy->string());
    }
    preferences.DeleteAll();
    // Set after DeleteAll, which would otherwise remove the marker and cause another wipe at the
    // next call.
    preferences.SetInt(CLEARED_DATA, 2);
    preferences.Save();
}

void User::ResetForTests() {
    s_Data.reset();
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

std::optional<std::string> User::BackupDocument() {
    const auto values = Preferences::Instance().BackupValues();
    if (!values) return std::nullopt;
    const auto it = values->find(USER_DATA);
    const std::string* text = it == values->end() ? nullptr : std::get_if<std::string>(&it->second);
    // Parsing without exceptions turns broken text into a discarded value, which is not an object,
    // so one test covers both cases.
    if (!text || !Json::parse(*text, nullptr, false).is_object()) return std::nullopt;
    return *text;
}

void User::Load() {
    Preferences& preferences = Preferences::Instance();
    const auto stored = preferences.values().find(USER_DATA);
    if (stored == preferences.values().end()) {
        StartNewRecord();
        return;
    }
    const std::string* storedText = std::get_if<std::string>(&stored->second);
    if (storedText && storedText->empty()) {
        StartNewRecord();
        return;
    }
    // A copy, because saving later replaces the value that storedText points to.
    const std::string text = storedText ? *storedText : NumberText(stored->second);
    // A stored number such as 5 becomes the text "5" with a null document, so it takes the same
    // path as broken text.
    const Json document = storedText ? Json::parse(text, nullptr, false) : Json();
    if (document.is_object()) {
        Read(document, text);
        return;
    }

    // Must come before any Save below, which puts a new document under USER_DATA.
    const std::string key = KeepAside(text);
    const std::string problem = std::string("User data: the stored progress under \"") + USER_DATA + "\" " +
                                (storedText ? "is not a JSON object" : "is a number, not a text") +
                                "; the original was kept under preferences key \"" + key + "\"";
    if (const std::optional<std::string> backup = BackupDocument()) {
        Log::Error("{} and the progress was restored from {}", problem, preferences.backupFile().string());
        Read(Json::parse(*backup), *backup);
        Save();
        return;
    }
    Log::Error("{} and a new record was started", problem);
    StartNewRecord();
}

void User::Read(const Json& document, const std::string& text) {
    std::vector<std::string> problems;
    // Filled separately from s_Data, so members that cannot be read hold a fresh record's
    // defaults.
    auto record = std::make_unique<UserData>();
    JsonFieldReader reader(document, USER_DATA, [&problems](const std::string& path, const std::string& problem) {
        problems.push_back(path + ": " + problem);
    });
    record->Fields(reader);
    s_Data = std::move(record);
    if (problems.empty()) return;

    // Keeps the original text before the Save at the end replaces it.
    const std::string key = KeepAside(text);
    for (const std::string& problem : problems) Log::Error("User data: {}; that value was not read", problem);
    Log::Error("User data: {} stored value(s) could not be read: members kept their defaults, list entries were left "
               "out; the original document was kept under preferences key \"{}\"", problems.size(), key);
    // The recovered record replaces the unusable document, so it is set aside once, not at every launch.
    Save();
}

}  // namespace nf
