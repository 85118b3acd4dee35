/*
 * Stores a date-time as the text that DateTimeText::Format returns for it.
 */
#include "data/JsonFieldWriter.h"

#include "data/DateTimeText.h"

namespace nf {

void JsonFieldWriter::operator()(const char* name, LocalTime value) {
    m_Object[name] = DateTimeText::Format(value);
}

}  // namespace nf
