/*
 * Reads typed fields out of one JSON object, with one overload for each field type. Each looks its
 * member up by name, checks the type and assigns only once the value has proved readable, so a
 * failed read leaves the record's value in place. Problems go through Report to the handler
 * together with the member's path. Integers and enums share ToInt, which does the range checking.
 */
#include "data/JsonFieldReader.h"

#include <cstdint>
#include <limits>

#include "data/DateTimeText.h"

namespace nf {

// The object is held by reference and must outlive the reader; the path and the handler are owned.
JsonFieldReader::JsonFieldReader(const Json& object, std::string path, ErrorHandler onError)
    : m_Object(object), m_Path(std::move(path)), m_OnError(std::move(onError)) {}

std::string JsonFieldReader::Expected(const char* what, const Json& found) {
    // type_name() says just "number" for every numeric value, so the two checks below replace it
    // with something more telling.
    std::string type = found.type_name();
    if (found.is_number_float())
        type = "a non-integer number";
    else if (found.is_number_integer())
        type = "an integer";
    return std::string("expected ") + what + ", found " + type;
}

// Null means either absent, which is silent, or of the wrong type, which has been reported by
// then; callers simply return in both cases. The pointer refers into the JSON object and is not a
// copy.
const Json* JsonFieldReader::Member(const char* name, bool (Json::*isType)() const noexcept, const char* expected) {
    auto it = m_Object.find(name);
    if (it == m_Object.end()) return nullptr;
    if (!((*it).*isType)()) {
        Report(ChildPath(name), Expected(expected, *it));
        return nullptr;
    }
    return &*it;
}

bool JsonFieldReader::ToInt(const Json& value, int& out) {
    // Unsigned values must be tested first, because is_number_integer() is true for them too. Read
    // as signed, 18446744073709551615 would turn into -1 and pass the range check below.
    if (value.is_number_unsigned()) {
        const auto v = value.get<std::uint64_t>();
        if (v > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return false;
        out = static_cast<int>(v);
        return true;
    }
    if (value.is_number_integer()) {
        const auto v = value.get<std::int64_t>();
        if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return false;
        out = static_cast<int>(v);
        return true;
    }
    return false;
}

void JsonFieldReader::operator()(const char* name, int& value) {
    auto it = m_Object.find(name);
    if (it == m_Object.end()) return;
    // ToInt writes its output only on success, so 2147483648, one above the largest int, is
    // reported and `value` stays as it was.
    if (!ToInt(*it, value)) Report(ChildPath(name), IntegerProblem(*it));
}

std::string JsonFieldReader::IntegerProblem(const Json& found) {
    // The type is right here and only the size is wrong, so the message shows the number itself.
    if (found.is_number_integer()) return "expected a 32-bit integer, found " + found.dump();
    return Expected("an integer", found);
}

void JsonFieldReader::operator()(const char* name, bool& value) {
    if (const Json* member = Member(name, &Json::is_boolean, "true or false")) value = member->get<bool>();
}

void JsonFieldReader::operator()(const char* name, std::string& value) {
    if (const Json* member = Member(name, &Json::is_string, "a string")) value = member->get<std::string>();
}

void JsonFieldReader::operator()(const char* name, std::vector<int>& value) {
    const Json* member = Member(name, &Json::is_array, "an array of integers");
    if (!member) return;
    // Elements gather in a separate list, so `value` is untouched if the handler throws. When it
    // returns, [1, "x", 3] reports index 1 and yields {1, 3}, replacing the old list entirely.
    std::vector<int> fresh;
    fresh.reserve(member->size());
    for (std::size_t i = 0; i < member->size(); ++i) {
        int element = 0;
        if (ToInt((*member)[i], element))
            fresh.push_back(element);
        else
            Report(ChildPath(name) + "[" + std::to_string(i) + "]", IntegerProblem((*member)[i]));
    }
    value = std::move(fresh);
}

bool JsonFieldReader::ReadEnum(const char* name, int count, int& value) {
    auto it = m_Object.find(name);
    if (it == m_Object.end()) return false;
    int read = 0;
    // Valid values run from 0 to count - 1: with a count of 3, 2 is accepted and 3 is reported.
    if (!ToInt(*it, read) || read < 0 || read >= count) {
        const std::string what = "an integer from 0 to " + std::to_string(count - 1);
        if (it->is_number_integer())
            Report(ChildPath(name), "expected " + what + ", found " + it->dump());
        else
            Report(ChildPath(name), Expected(what.c_str(), *it));
        return false;
    }
    value = read;
    return true;
}

void JsonFieldReader::operator()(const char* name, SeriesType& value) {
    int read = 0;
    // The cast happens only after the range check, so no number outside the enum's count reaches
    // the record.
    if (ReadEnum(name, SeriesTypeCount, read)) value = static_cast<SeriesType>(read);
}

void JsonFieldReader::operator()(const char* name, SawMaterialType& value) {
    int read = 0;
    if (ReadEnum(name, SawMaterialTypeCount, read)) value = static_cast<SawMaterialType>(read);
}

void JsonFieldReader::operator()(const char* name, LocalTime& value) {
    const Json* member = Member(name, &Json::is_string, "a date text MM/dd/yyyy HH:mm:ss");
    if (!member) return;
    const auto& text = member->get_ref<const std::string&>();
    if (auto parsed = DateTimeText::Parse(text))
        value = *parsed;
    else
        Report(ChildPath(name), "expected a date text MM/dd/yyyy HH:mm:ss, found \"" + text + "\"");
}

std::string JsonFieldReader::ChildPath(const char* name) const {
    return m_Path + "." + name;
}

void JsonFieldReader::Report(const std::string& path, const std::string& problem) const {
    m_OnError(path, problem);
}

}  // namespace nf
