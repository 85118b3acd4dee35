#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/Json.h"
#include "data/OrderedDictionary.h"
#include "data/SawMaterialType.h"
#include "data/SeriesType.h"
#include "engine/core/LocalClock.h"

namespace nf {

class JsonFieldReader;

template <class R>
concept ReadableRecord = requires(R& record, JsonFieldReader& reader) {
    record.Fields(reader);
};

// Fills a record from a JSON object by field name: records declare `template <class V> void Fields(V&)`
// and call `v("name", field)` for each field. Absent members keep the record's value; members the
// record does not have are skipped. A member of the wrong JSON type is reported to the error handler
// with its JSON path and keeps the record's value (the handler may throw to stop the read).
class JsonFieldReader {
public:
    // path: the JSON path of the value ("USER_DATA.gems"); problem: what is wrong with it.
    using ErrorHandler = std::function<void(const std::string& path, const std::string& problem)>;

    JsonFieldReader(const Json& object, std::string path, ErrorHandler onError);

    void operator()(const char* name, int& value);
    void operator()(const char* name, bool& value);
    void operator()(const char* name, std::string& value);
    // Elements of the wrong type are reported and skipped; the readable ones are kept.
    void operator()(const char* name, std::vector<int>& value);
    void operator()(const char* name, SeriesType& value);
    void operator()(const char* name, SawMaterialType& value);
    // Text in DateTimeText's form.
    void operator()(const char* name, LocalTime& value);

    // A nested record: read into a default-constructed one, which then replaces `record`.
    template <ReadableRecord Record>
    void operator()(const char* name, Record& record) {
        const Json* member = Member(name, &Json::is_object, "an object");
        if (!member) return;
        Record fresh{};
        JsonFieldReader nested(*member, ChildPath(name), m_OnError);
        fresh.Fields(nested);
        record = std::move(fresh);
    }
    // An object of records keyed by member name, in document order. Entries that are not objects
    // are reported and skipped.
    template <ReadableRecord Record>
    void operator()(const char* name, OrderedDictionary<std::string, std::shared_ptr<Record>>& dictionary) {
        const Json* member = Member(name, &Json::is_object, "an object");
        if (!member) return;
        OrderedDictionary<std::string, std::shared_ptr<Record>> fresh;
        const std::string path = ChildPath(name);
        for (const auto& [key, value] : member->items()) {
            const std::string entryPath = path + ".\"" + key + "\"";
            if (!value.is_object()) {
                Report(entryPath, Expected("an object", value));
                continue;
            }
            auto entry = std::make_shared<Record>();
            JsonFieldReader nested(value, entryPath, m_OnError);
            entry->Fields(nested);
            fresh.Add(key, std::move(entry));
        }
        dictionary = std::move(fresh);
    }

    // "expected <what>, found <the value's JSON type>"
    static std::string Expected(const char* what, const Json& found);

private:
    const Json* Member(const char* name, bool (Json::*isType)() const noexcept, const char* expected);
    bool ReadEnum(const char* name, int count, int& value);
    std::string ChildPath(const char* name) const;
    void Report(const std::string& path, const std::string& problem) const;
    // True (and `out` set) for a JSON integer that fits an int.
    static bool ToInt(const Json& value, int& out);
    static std::string IntegerProblem(const Json& found);

    const Json& m_Object;
    std::string m_Path;
    ErrorHandler m_OnError;
};

}  // namespace nf
