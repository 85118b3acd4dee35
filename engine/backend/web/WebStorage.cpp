/*
 * Copies a folder between Emscripten's in-memory file system and IndexedDB through small
 * JavaScript functions that the C++ methods wrap. Mount must come first: it creates the shared
 * state and starts a read that finishes in a later callback, so the caller polls Ready before
 * using the files. Flush can return before its write is done, so errors of both directions wait in
 * a queue until TakeFailure collects them.
 */
#include "engine/backend/web/WebStorage.h"

#include <emscripten.h>

#include <cstdlib>

// The state lives in Module.nfStorage: ready (read done), persistent (writes allowed), writing, again (a
// write asked for during one), failures (texts not yet taken), and whether a write failure was reported.
// clang-format off
EM_JS(void, nf_storage_mount, (const char* folderText), {
    const folder = UTF8ToString(folderText);
    const storage = Module.nfStorage = {ready: false, persistent: false, writing: false, again: false,
                                        failures: [], writeReported: false};
    try { FS.mkdirTree(folder); } catch (e) {}
    try {
        if (typeof indexedDB === "undefined" || !indexedDB) throw new Error("IndexedDB is not available");
        FS.mount(IDBFS, {}, folder);
    } catch (e) {
        storage.failures.push("the browser's storage cannot be used (" + e.message + ")");
        // Ready even without a mount, or a caller polling it would wait forever; persistent stays
        // false, so each flush returns early.
        storage.ready = true;
        return;
    }
    FS.syncfs(true, function(error) {
        if (error) storage.failures.push("the stored data cannot be read (" + (error.message || error) + ")");
        else storage.persistent = true;
        storage.ready = true;
    });
});

EM_JS(int, nf_storage_ready, (), {
    return Module.nfStorage && Module.nfStorage.ready ? 1 : 0;
});

EM_JS(void, nf_storage_flush, (), {
    const storage = Module.nfStorage;
    if (!storage || !storage.persistent) return;
    if (storage.writing) {
        // One flag stands for any number of requests: three flushes during a write lead to one
        // further write.
        storage.again = true;
        return;
    }
    storage.writing = true;
    const write = function() {
        FS.syncfs(false, function(error) {
            if (error && !storage.writeReported) {
                storage.writeReported = true;
                storage.failures.push("the data cannot be stored (" + (error.message || error) + ")");
            }
            if (storage.again) {
                // Cleared before the next write starts, so a flush during that write can set it
                // again; writing stays true throughout.
                storage.again = false;
                write();
            } else {
                storage.writing = false;
            }
        });
    };
    write();
});

EM_JS(char*, nf_storage_take_failure, (), {
    const storage = Module.nfStorage;
    if (!storage || storage.failures.length === 0) return 0;
    return allocateUTF8(storage.failures.shift());
});
// clang-format on

namespace nf {

void WebStorage::Mount(const std::filesystem::path& folder) { nf_storage_mount(folder.c_str()); }

bool WebStorage::Ready() { return nf_storage_ready() != 0; }

void WebStorage::Flush() { nf_storage_flush(); }

std::optional<std::string> WebStorage::TakeFailure() {
    char* text = nf_storage_take_failure();
    if (!text) return std::nullopt;
    std::string failure(text);
    // allocateUTF8 took the text from the C heap, so it is freed here, after the copy.
    std::free(text);
    return failure;
}

}  // namespace nf
