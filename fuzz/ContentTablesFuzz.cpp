// The content tables from untrusted text: the first byte picks the table file, the rest replaces it in
// a copy of the shipped tables; loading every table gives the tables or a ContentError message, and
// loaded tables answer their lookups.
#include <array>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "FuzzTarget.h"
#include "data/CharacterPrices.h"
#include "data/Characters.h"
#include "data/Collections.h"
#include "data/Const.h"
#include "data/ContentTables.h"
#include "data/Gifts.h"
#include "data/Keys.h"
#include "data/SeriesType.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/StateReset.h"

namespace {

namespace fs = std::filesystem;

constexpr std::array kTables = {nf::Const::SETTINGS_FILE_PATH,  nf::Characters::FILE_PATH,
                                "Data/CharacterPrice.json",     nf::Collections::MAIN_FILE_PATH,
                                nf::Collections::DAILY_FILE_PATH, nf::Gifts::FILE_PATH,
                                nf::Keys::FILE_PATH};

// A content root holding copies of the shipped tables, made once per process.
const fs::path& TablesRoot() {
    static const fs::path root = [] {
        const fs::path dir = fs::temp_directory_path() / ("nf-fuzz-tables-" + std::to_string(::getpid()));
        for (const char* table : kTables) {
            fs::create_directories((dir / table).parent_path());
            fs::copy_file(fs::path(NF_CONTENT_DIR) / table, dir / table, fs::copy_options::overwrite_existing);
        }
        return dir;
    }();
    return root;
}

void Write(const fs::path& file, const uint8_t* data, std::size_t size) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

// Removes the copies when the process ends.
struct RemoveTablesRoot {
    ~RemoveTablesRoot() { fs::remove_all(TablesRoot()); }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static RemoveTablesRoot cleanup;
    if (size == 0) return 0;
    nf::Log::SetConsole(false);
    const fs::path& root = TablesRoot();
    const char* table = kTables[data[0] % kTables.size()];
    const fs::path file = root / table;
    const fs::path shipped = fs::path(NF_CONTENT_DIR) / table;
    Write(file, data + 1, size - 1);
    nf::ResetProcessState();
    nf::Resources::SetRoot(root);
    if (!nf::ContentTables::LoadAll()) {
        for (const nf::SeriesType series : {nf::SeriesType::Main, nf::SeriesType::Daily})
            for (int id = 0; id <= static_cast<int>(nf::Collections::GetCollections(series).size()) + 1; ++id)
                (void)nf::Collections::GetData(id, series);
        (void)nf::CharacterPrices::Count();
    }
    fs::copy_file(shipped, file, fs::copy_options::overwrite_existing);
    return 0;
}
