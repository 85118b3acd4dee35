/*
 * Turns a record into a JSON object by letting the record's own Fields template call back with its
 * names and values. Write makes a fresh writer, hands it to Fields and takes the object those
 * calls filled. Nested records and dictionary entries go through Write again, so the output nests
 * as the records do.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "data/Json.h"
#include "data/OrderedDictionary.h"
#include "data/SawMaterialType.h"
#include "data/SeriesType.h"
#include "engine/core/LocalClock.h"

namespace nf {

class JsonFieldWriter;

template <class R>
concept WritableRecord = requires(R& record, JsonFieldWriter& writer) {
    record.Fields(writer);
};

// Writes a record's fields (see JsonFieldReader) into a JSON object, members in declaration order;
// enumerations as their integers, date-times in DateTimeText's form.
class JsonFieldWriter {
public:
    // The record is taken by non-const reference because records declare Fields non-const, so that
    // the same template can also read into them.
    template <WritableRecord Record>
    static Json Write(Record& record) {
        JsonFieldWriter writer;
        record.Fields(writer);
        // A member is not moved implicitly on return; without the move the whole JSON tree would
        // be copied.
        return std::move(writer.m_Object);
    }

    void operator()(const char* name, int value) { m_Object[name] = value; }
    void operator()(const char* name, bool value) { m_Object[name] = value; }
    void operator()(const char* name, const std::string& value) { m_Object[name] = value; }
    void operator()(const char* name, const std::vector<int>& value) { m_Object[name] = value; }
    void operator()(const char* name, SeriesType value) { m_Object[name] = static_cast<int>(value); }
    void operator()(const char* name, SawMaterialType value) { m_Object[name] = static_cast<int>(value); }
    void operator()(const char* name, LocalTime value);

    template <WritableRecord Record>
    void operator()(const char* name, Record& record) {
        m_Object[name] = Write(record);
    }
    template <WritableRecord Record>
    void operator()(const char* name, OrderedDictionary<std::string, std::shared_ptr<Record>>& dictionary) {
        Json entries = Json::object();
        // Entries are dereferenced, so none may be null. An empty dictionary still writes an empty
        // object.
        for (auto& [key, entry] : dictionary) entries[key] = Write(*entry);
        m_Object[name] = std::move(entries);
    }

private:
    Json m_Object = Json::object();
};

}  // namespace nf
