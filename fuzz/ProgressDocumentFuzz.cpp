// The player's stored progress from untrusted bytes, through both readers: the preferences file (read
// as the store's file) and the progress record under "USER_DATA" (read from a store holding the bytes,
// and from the file of a played store whose backup holds a whole record, where a record that parses but
// is not whole is mended from the backup). Each gives a usable store and record, the unusable original
// kept aside; the record then answers what the screens ask of it and saves.
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <unistd.h>

#include "FuzzTarget.h"
#include "data/CollectionProgress.h"
#include "data/JsonFieldWriter.h"
#include "data/SeriesProgress.h"
#include "data/TimeManager.h"
#include "data/User.h"
#include "data/UserData.h"
#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "engine/core/Resources.h"
#include "engine/core/StateReset.h"

namespace {

namespace fs = std::filesystem;

const fs::path& StoreFolder() {
    static const fs::path dir = fs::temp_directory_path() / ("nf-fuzz-store-" + std::to_string(::getpid()));
    return dir;
}

struct RemoveStoreFolder {
    ~RemoveStoreFolder() { fs::remove_all(StoreFolder()); }
};

void ReadAsStoreFile(const std::string& bytes) {
    const fs::path& dir = StoreFolder();
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path file = dir / "preferences.json";
    {
        std::ofstream out(file, std::ios::binary);
        out << bytes;
    }
    nf::Preferences store(file);
    store.SetInt("FUZZ", 1);
    (void)store.Save();
}

void UseRecord() {
    nf::UserData& user = nf::User::data();
    for (const nf::SeriesType series : {nf::SeriesType::Main, nf::SeriesType::Daily}) {
        const std::shared_ptr<nf::CollectionProgress> current = user.GetSeries(series).GetCurrentCollectionProg();
        (void)current->GetProgressText();
        (void)current->GetCurrentPart();
    }
    (void)user.HasCompletedAllMainStages();
    (void)nf::User::Save();
}

void ReadAsProgressRecord(const std::string& bytes) {
    auto store = std::make_unique<nf::Preferences>();
    store->SetString(nf::User::USER_DATA, bytes);
    nf::Preferences::Install(std::move(store));
    nf::User::ResetForTests();
    UseRecord();
}

void ReadAsPlayedStoreRecord(const std::string& bytes) {
    const fs::path& dir = StoreFolder();
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path file = dir / "preferences.json";
    {
        nf::UserData whole;
        whole.Init();
        whole.gems = 40;
        whole.main_series_progress.GetCollection(1)->AddCollectionPart(1);
        nf::Preferences store(file);
        store.SetInt(nf::User::CLEARED_DATA, 2);
        store.SetInt(nf::TimeManager::HAS_PLAYED, 1);
        store.SetString(nf::User::USER_DATA, nf::JsonFieldWriter::Write(whole).dump());
        (void)store.Save();
        store.SetString(nf::User::USER_DATA, bytes);
        (void)store.Save();
    }
    nf::Preferences::Install(std::make_unique<nf::Preferences>(file));
    nf::User::ResetForTests();
    UseRecord();
    nf::Preferences::Install(nullptr);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static RemoveStoreFolder cleanup;
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    nf::ResetProcessState();
    nf::Log::SetConsole(false);
    nf::Resources::SetRoot(NF_CONTENT_DIR);
    nf::Preferences::SetSyncEnabled(false);
    ReadAsStoreFile(bytes);
    ReadAsProgressRecord(bytes);
    ReadAsPlayedStoreRecord(bytes);
    return 0;
}
