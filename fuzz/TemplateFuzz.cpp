// Object templates from untrusted text: parsing and validation give a template or a TemplateError,
// whatever the bytes (nested templates are looked up in the shipped content).
#include <string_view>

#include "FuzzTarget.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/template/Template.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static const bool ready = [] {
        nf::Log::SetConsole(false);
        nf::Resources::SetRoot(NF_CONTENT_DIR);
        return true;
    }();
    (void)ready;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    (void)nf::Template::ParseText(text, "Fuzz.json");
    return 0;
}
