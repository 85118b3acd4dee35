#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/FieldVisitor.h"

namespace nf {

// Writes one float through the fields a component declares: a float field by name ("alpha"), or one
// element of a vector or colour field ("color.a", "localOffset.y"; x/y/z/w and r/g/b/a). Lists and nested
// records are not reached.
class FloatFieldWriter final : public FieldVisitor {
public:
    // False when the component declares no such field.
    static bool Write(Component& component, const std::string& field, float value);
    static bool Has(Component& component, const std::string& field);

    void Field(const char* name, bool&) override { (void)name; }
    void Field(const char* name, int&) override { (void)name; }
    void Field(const char* name, float& v) override;
    void Field(const char* name, std::string&) override { (void)name; }
    void Field(const char* name, Vector2& v) override { Element(name, &v.x, 2, "xy"); }
    void Field(const char* name, Vector3& v) override { Element(name, &v.x, 3, "xyz"); }
    void Field(const char* name, Vector4& v) override { Element(name, &v.x, 4, "xyzw"); }
    void Field(const char* name, Quaternion&) override { (void)name; }
    void Field(const char* name, Color& v) override { Element(name, &v.r, 4, "rgba"); }
    void Field(const char* name, AssetPath&, const char*) override { (void)name; }
    void Field(const char* name, RefField) override { (void)name; }
    void List(const char*, std::size_t&, const std::function<void(std::size_t)>&,
              const std::function<void(FieldVisitor&, std::size_t)>&) override {}
    void Nested(const char*, const std::function<void(FieldVisitor&)>&) override {}
    using FieldVisitor::Field;

private:
    FloatFieldWriter(const std::string& field, float value, bool write);
    void Element(const char* name, float* first, int count, const char* letters);

    std::string m_Name;  // the field's own name
    char m_Letter = 0;   // element of a vector or colour field; 0 for a plain float
    float m_Value;
    bool m_Write;
    bool m_Found = false;
};

}  // namespace nf
