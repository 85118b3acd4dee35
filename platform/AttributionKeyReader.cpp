/*
 * Picks one source for the attribution key, takes the key from it and checks its form. FromProcess
 * gathers the candidates from the environment, and Read does the choosing, so Read can also be
 * given sources built by hand. Each way of ending without a key returns an empty string and writes
 * one log line, naming the source but not the value.
 */
#include "platform/AttributionKeyReader.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include <nlohmann/json.hpp>

#include "engine/core/GuardedFile.h"
#include "engine/core/Log.h"

namespace nf {

namespace {

// A variable set to empty text counts as unset, so the next source gets its turn.
const char* NonEmpty(const char* value) { return value && *value ? value : nullptr; }

// The key from the text of a config file, or nullopt (logged) when the text cannot be used.
std::optional<std::string> KeyFromText(const std::string& text, const std::filesystem::path& file) {
    // With exceptions switched off, a syntax error comes back as a discarded value, tested below.
    const nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
    if (document.is_discarded() || !document.is_object()) {
        Log::Warning("Attribution config {} is not a JSON object; no developer key is used", file.string());
        return std::nullopt;
    }
    const auto key = document.find("developer_key");
    if (key == document.end() || !key->is_string()) {
        Log::Warning("Attribution config {} has no text \"developer_key\"; no developer key is used", file.string());
        return std::nullopt;
    }
    return key->get<std::string>();
}

}  // namespace

AttributionKeyReader::Sources AttributionKeyReader::FromProcess() {
    Sources sources;
    if (const char* value = NonEmpty(std::getenv(kEnvironmentVariable))) sources.environmentValue = value;
    // HOME is consulted only when XDG_CONFIG_HOME is unset or empty; one path is chosen here,
    // whether or not a file exists there.
    if (const char* config = NonEmpty(std::getenv("XDG_CONFIG_HOME")))
        sources.configFile = std::filesystem::path(config) / kConfigFile;
    else if (const char* home = NonEmpty(std::getenv("HOME")))
        sources.configFile = std::filesystem::path(home) / ".config" / kConfigFile;
    return sources;
}

bool AttributionKeyReader::IsWellFormed(const std::string& key) {
    // The character is taken as unsigned because std::isalpha is undefined for negative values,
    // which bytes above 127 can give as plain char.
    return key.size() == kKeyLength &&
           std::all_of(key.begin(), key.end(), [](unsigned char c) { return std::isalpha(c) != 0; });
}

std::string AttributionKeyReader::Read(const Sources& sources) {
    std::string source;
    std::optional<std::string> key;
    // A set environment value settles the choice even if malformed: with 21 letters there, the
    // result is empty and the config file is not read.
    if (sources.environmentValue) {
        source = std::string("the environment variable ") + kEnvironmentVariable;
        key = sources.environmentValue;
    } else if (sources.configFile) {
        std::string text;
        const GuardedFile::Result read = GuardedFile::Read(*sources.configFile, text, kMaxConfigBytes);
        if (read.ok()) {
            source = sources.configFile->string();
            key = KeyFromText(text, *sources.configFile);
            // KeyFromText has already logged the reason, so this skips the general message below.
            // A missing file, by contrast, falls through to it.
            if (!key) return {};
        } else if (read.status != GuardedFile::Status::Missing) {
            Log::Warning("Attribution config: {}; no developer key is used", read.problem);
            return {};
        }
    }
    if (!key) {
        Log::Info("No attribution developer key is set ({} or the user config file {}); attribution starts without one",
                  kEnvironmentVariable, kConfigFile);
        return {};
    }
    if (!IsWellFormed(*key)) {
        Log::Warning("The attribution developer key from {} is not a token of {} letters; it is not used",
                     source, kKeyLength);
        return {};
    }
    return *key;
}

}  // namespace nf
