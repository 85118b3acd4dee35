/*
 * Sets or probes a single float by visiting the fields the component itself declares. The
 * constructor splits the requested name, the component's Fields calls back into the overloads, and
 * the first match sets m_Found, which is what both static entry points return.
 */
#include "engine/animation/FloatFieldWriter.h"

#include <cstring>

namespace nf {

FloatFieldWriter::FloatFieldWriter(const std::string& field, float value, bool write) : m_Value(value), m_Write(write) {
    // Only a dot with exactly one character after it splits: "color.a" gives "color" and 'a',
    // while "a.bc" stays whole as a plain float's name.
    const auto dot = field.rfind('.');
    if (dot != std::string::npos && dot + 2 == field.size()) {
        m_Name = field.substr(0, dot);
        m_Letter = field[dot + 1];
    } else {
        m_Name = field;
    }
}

void FloatFieldWriter::Field(const char* name, float& v) {
    if (m_Found || m_Letter || m_Name != name) return;
    m_Found = true;
    if (m_Write) v = m_Value;
}

void FloatFieldWriter::Element(const char* name, float* first, int count, const char* letters) {
    if (m_Found || !m_Letter || m_Name != name) return;
    // The letter's index is the element's offset: 'y' in "xyz" writes first[1].
    const char* at = std::strchr(letters, m_Letter);
    if (!at || at - letters >= count) return;
    m_Found = true;
    if (m_Write) first[at - letters] = m_Value;
}

bool FloatFieldWriter::Write(Component& component, const std::string& field, float value) {
    FloatFieldWriter writer(field, value, true);
    component.Fields(writer);
    return writer.m_Found;
}

bool FloatFieldWriter::Has(Component& component, const std::string& field) {
    FloatFieldWriter probe(field, 0, false);
    component.Fields(probe);
    return probe.m_Found;
}

}  // namespace nf
