#pragma once
#include <optional>
#include <string>

#include "data/Json.h"
#include "data/UserData.h"

namespace nf {

// Holder of the one progress record of the process, stored as one compact JSON document under the
// preferences key "USER_DATA".
//
// A stored document that cannot be used is never silently replaced: its original text is first kept
// under the preferences key "USER_DATA_CORRUPT_<yyyyMMddTHHmmss>" (the log names the key). Text that is
// not a JSON object is replaced by the document of the store's backup file when that one is an object,
// else by a new record; in an object, each value of the wrong JSON type keeps its default (logged with
// its JSON path) and every readable value is kept. Either way the usable record is then saved in the
// document's place.
class User {
public:
    static constexpr const char* USER_DATA = "USER_DATA";
    static constexpr const char* CLEARED_DATA = "CLEARED_DATA";
    static constexpr const char* CORRUPT_KEY_PREFIX = "USER_DATA_CORRUPT_";
    // The store as it was before the one-time wipe: "<store file>.before-wipe-YYYYMMDD-HHMMSS".
    static constexpr const char* WIPE_COPY_LABEL = "before-wipe";

    // The record; the first use loads it (a first run creates, initialises and saves a new one).
    static UserData& data();
    // Writes the record under "USER_DATA" and flushes the preferences store; false when the flush failed
    // (the store logs why).
    static bool Save();
    // The one-time wipe of installs with an old data layout: while "CLEARED_DATA" is 0 or 1 (or missing,
    // or not an integer), keeps a copy of the store file aside (Preferences::KeepCopy, logged with its
    // path), deletes every preferences key, sets the marker to 2 and flushes. When the copy cannot be
    // written nothing is deleted. Run by the start screen before progress is read.
    static void ClearDataOnce();

    // Forgets the loaded record; the next use loads from the preferences store again.
    static void ResetForTests();

private:
    static void Load();
    static void StartNewRecord();
    // Reads a JSON object into the record; values of the wrong type keep their defaults and `text` is kept aside.
    static void Read(const Json& document, const std::string& text);
    // The progress document of the store's backup file when it is a JSON object.
    static std::optional<std::string> BackupDocument();
    // Stores the unusable document under a new CORRUPT_KEY_PREFIX key and returns the key.
    static std::string KeepAside(const std::string& text);
};

}  // namespace nf
