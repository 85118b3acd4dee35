/*
 * Turns a content file into JSON of the expected shape and words each failure as a ContentError
 * that starts with the path.
 */
#include "data/ContentFile.h"

#include "engine/core/Resources.h"

namespace nf {

namespace {

Json LoadJson(const std::string& path, bool (Json::*isShape)() const noexcept, const char* shape) {
    std::string error;
    std::optional<std::string> text = Resources::LoadText(path, &error);
    if (!text) throw ContentError(path + ": cannot be read: " + error);
    // The false argument turns parse exceptions off, so bad text comes back as a discarded value,
    // which has to be tested before the shape.
    Json parsed = Json::parse(*text, nullptr, false);
    if (parsed.is_discarded()) throw ContentError(path + ": not valid JSON");
    if (!(parsed.*isShape)()) throw ContentError(path + ": " + JsonFieldReader::Expected(shape, parsed));
    return parsed;
}

}  // namespace

Json ContentFile::LoadArray(const std::string& path) {
    return LoadJson(path, &Json::is_array, "an array of rows");
}

Json ContentFile::LoadObject(const std::string& path) {
    return LoadJson(path, &Json::is_object, "an object");
}

JsonFieldReader::ErrorHandler ContentFile::RaiseErrors() {
    // Throwing from the handler ends the read at the first problem reported.
    return [](const std::string& path, const std::string& problem) { throw ContentError(path + ": " + problem); };
}

void ContentFile::BoundsCheck::operator()(const char* field, int value, int min, int max) const {
    // Both ends are allowed: for 1..100, 100 passes and 101 raises.
    if (value < min || value > max)
        throw ContentError(m_RowPath + "." + field + ": " + std::to_string(value) + " is outside " +
                           std::to_string(min) + ".." + std::to_string(max));
}

std::string ContentFile::RowPath(const std::string& path, std::size_t index) {
    return path + " [" + std::to_string(index) + "]";
}

}  // namespace nf
