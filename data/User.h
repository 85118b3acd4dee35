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
// not a JSON object (or holds a member twice in one object, or nests deeper than stored JSON may) is
// replaced by the document of the store's backup file when that one is usable, else by a new record; in
// an object, each value of the wrong JSON type keeps its default (logged with its JSON path) and every
// readable value is kept. Either way the usable record is then saved in the document's place.
//
// A store that has been played (the wipe marker is 2 and "HasPlayed" is set) lost something when its
// document is missing or empty, or lacks members: the document, or each missing member, is taken from
// the backup's document where that one has it; members no backup holds keep their defaults, logged,
// with the store kept first as "<store file>.before-reset-YYYYMMDD-HHMMSS". A backup holding progress
// the loaded record lacks is copied to "<store file>.bak-more-progress-YYYYMMDD-HHMMSS" before the next
// save replaces it. Values no rule allows (a negative balance, keys past 3, ids the content has no
// character for) are brought into range or left out on load, each logged with its member.
class User {
public:
    static constexpr const char* USER_DATA = "USER_DATA";
    static constexpr const char* CLEARED_DATA = "CLEARED_DATA";
    static constexpr const char* CORRUPT_KEY_PREFIX = "USER_DATA_CORRUPT_";
    // The store as it was before the one-time wipe: "<store file>.before-wipe-YYYYMMDD-HHMMSS".
    static constexpr const char* WIPE_COPY_LABEL = "before-wipe";

    // The record; the first use loads it (a first run creates, initialises and saves a new one).
    static UserData& data();
    // Writes the record under "USER_DATA" and saves the preferences store; false when the save failed
    // (the store logs why). "User data: saved (...)" is logged once the store has written it.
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
    // Stores the unusable document under a new CORRUPT_KEY_PREFIX key and returns the key.
    static std::string KeepAside(const std::string& text);
};

}  // namespace nf
