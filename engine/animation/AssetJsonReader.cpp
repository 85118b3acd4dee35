/*
 * Turns JSON text into a document and reads its members with checks on shape and type. The readers
 * share m_Error: the first fault fills it, and from then on each read returns false without
 * touching its output. Number, Integer, Boolean and String all go through Decode, and Choice
 * builds on String. Callers use Object first to reject unknown members, then Required for those
 * that must be present, since the typed reads accept an absent one.
 */
#include "engine/animation/AssetJsonReader.h"

#include "engine/template/JsonPath.h"

namespace nf {

std::optional<TemplateJson> AssetJsonReader::ParseDocument(const std::string& text, const std::string& file,
                                                           std::string& error) {
    try {
        return TemplateJson::parse(text);
    } catch (const TemplateJson::exception& e) {  // malformed text, or a number too large to hold
        error = file + ": not valid JSON: " + e.what();
        return std::nullopt;
    }
}

std::string AssetJsonReader::FileName(const std::filesystem::path& file, const std::string& resourcePath) {
    const std::string extension = file.extension().string();
    // Avoids a doubled extension: with a .json file, "Animations/Open" gains ".json" and
    // "Animations/Open.json" stays as it is.
    return resourcePath.ends_with(extension) ? resourcePath : resourcePath + extension;
}

// Later faults are ignored, so the message names the first cause and not what followed from it.
// The result is always false, which lets a caller return the call itself.
bool AssetJsonReader::Fail(const std::string& path, const std::string& reason) {
    if (m_Error.empty()) m_Error = m_File + ": " + JsonPath::Display(path) + ": " + reason;
    return false;
}

bool AssetJsonReader::FailLocated(const std::string& located) {
    if (m_Error.empty()) m_Error = m_File + ": " + located;
    return false;
}

bool AssetJsonReader::Object(const TemplateJson& j, const std::string& path,
                             std::initializer_list<const char*> allowed) {
    if (!ok()) return false;
    if (!j.is_object()) return Fail(path, "expected object, got " + FieldCodec::Describe(j));
    // Unknown members are faults, so a misspelt optional member is reported instead of silently
    // leaving its default.
    for (auto it = j.begin(); it != j.end(); ++it) {
        bool known = false;
        for (const char* name : allowed) known = known || it.key() == name;
        if (!known) return Fail(JsonPath::Member(path, it.key()), "unknown member \"" + it.key() + "\"");
    }
    return true;
}

bool AssetJsonReader::Array(const TemplateJson& j, const std::string& path) {
    if (!ok()) return false;
    if (!j.is_array()) return Fail(path, "expected array, got " + FieldCodec::Describe(j));
    return true;
}

// Can be defined here rather than in the header because only the four wrappers below use it. An
// empty reason from FieldCodec::Decode means the value fitted.
template <class T>
bool AssetJsonReader::Decode(const TemplateJson& object, const char* member, const std::string& path, T& out) {
    if (!ok()) return false;
    auto it = object.find(member);
    if (it == object.end()) return true;
    std::string reason = FieldCodec::Decode(*it, out);
    return reason.empty() || Fail(JsonPath::Member(path, member), reason);
}

bool AssetJsonReader::Number(const TemplateJson& object, const char* member, const std::string& path, float& out) {
    return Decode(object, member, path, out);
}

bool AssetJsonReader::Integer(const TemplateJson& object, const char* member, const std::string& path, int& out) {
    return Decode(object, member, path, out);
}

bool AssetJsonReader::Boolean(const TemplateJson& object, const char* member, const std::string& path, bool& out) {
    return Decode(object, member, path, out);
}

bool AssetJsonReader::String(const TemplateJson& object, const char* member, const std::string& path,
                             std::string& out) {
    return Decode(object, member, path, out);
}

bool AssetJsonReader::Required(const TemplateJson& object, const char* member, const std::string& path) {
    if (!ok()) return false;
    if (object.contains(member)) return true;
    return Fail(path, std::string("missing member \"") + member + "\"");
}

bool AssetJsonReader::Choice(const TemplateJson& object, const char* member, const std::string& path,
                             std::initializer_list<const char*> names, int& out) {
    std::string text;
    // Covers two cases: after a fault ok() is false, and for an absent member it is true with
    // `out` unchanged.
    if (!String(object, member, path, text) || !object.contains(member)) return ok();
    int index = 0;
    std::string expected;
    for (const char* name : names) {
        if (text == name) {
            out = index;
            return true;
        }
        // Collects the names passed so far; when none matches, the list is complete for the
        // message.
        expected += (index ? ", " : "") + std::string(name);
        ++index;
    }
    return Fail(JsonPath::Member(path, member), "unknown value \"" + text + "\" (expected one of " + expected + ")");
}

}  // namespace nf
