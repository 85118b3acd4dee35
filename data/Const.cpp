/*
 * Loads the build settings on first use and keeps them, passing over the same Fields list twice:
 * once to fill the members, once to demand text in each.
 */
#include "data/Const.h"

#include <optional>

#include "data/ContentFile.h"

namespace nf {

namespace {

// Stays empty when loading throws, so the next Settings() call reads the file again.
std::optional<BuildSettings> s_Settings;

// Raises for a member that is absent or empty.
struct RequireText {
    // Needed only to word the message, as `value` is empty whether the member is absent or blank.
    const Json& object;
    void operator()(const char* name, const std::string& value) const {
        if (value.empty())
            throw ContentError(std::string(Const::SETTINGS_FILE_PATH) + "." + name +
                               (object.contains(name) ? ": must not be empty" : ": missing"));
    }
};

BuildSettings LoadSettings() {
    const Json object = ContentFile::LoadObject(Const::SETTINGS_FILE_PATH);
    BuildSettings settings;
    JsonFieldReader reader(object, Const::SETTINGS_FILE_PATH, ContentFile::RaiseErrors());
    settings.Fields(reader);
    RequireText require{object};
    settings.Fields(require);
    return settings;
}

}  // namespace

const BuildSettings& Const::Settings() {
    if (!s_Settings) s_Settings = LoadSettings();
    return *s_Settings;
}

void Const::ResetForTests() {
    s_Settings.reset();
}

}  // namespace nf
