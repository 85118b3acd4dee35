#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/FieldVisitor.h"
#include "engine/template/FieldCodec.h"

namespace nf {

// A reference read from a template, resolved once every object of the tree exists.
struct PendingRef {
    RefField field;
    std::string path;      // of the target object, relative to the template root ("" = the root)
    std::string jsonPath;  // where it was written, for errors
};

// Applies a JSON object of field values to the fields a component declares. Fields absent from the
// JSON keep their C++ defaults; a member that names no field, or a value of the wrong JSON type, is an
// error naming its JSON path. References are collected, not resolved.
class JsonFieldReader final : public FieldVisitor {
public:
    struct Outcome {
        std::vector<PendingRef> refs;
        std::string error;  // "<JSON path>: <reason>" of the first fault, empty when all fit
    };

    // `fields` must be a JSON object; `jsonPath` is where it sits in the document.
    static void Read(Component& component, const TemplateJson& fields, const std::string& jsonPath, Outcome& out);

    void Field(const char* name, bool& v) override { ReadValue(name, v); }
    void Field(const char* name, int& v) override { ReadValue(name, v); }
    void Field(const char* name, float& v) override { ReadValue(name, v); }
    void Field(const char* name, std::string& v) override { ReadValue(name, v); }
    void Field(const char* name, Vector2& v) override { ReadValue(name, v); }
    void Field(const char* name, Vector3& v) override { ReadValue(name, v); }
    void Field(const char* name, Vector4& v) override { ReadValue(name, v); }
    void Field(const char* name, Quaternion& v) override { ReadValue(name, v); }
    void Field(const char* name, Color& v) override { ReadValue(name, v); }
    void Field(const char* name, AssetPath& v, const char*) override { ReadValue(name, v); }
    void Field(const char* name, RefField v) override;
    void List(const char* name, std::size_t& size, const std::function<void(std::size_t)>& resize,
              const std::function<void(FieldVisitor&, std::size_t)>& element) override;
    void Nested(const char* name, const std::function<void(FieldVisitor&)>& fields) override;
    using FieldVisitor::Field;

private:
    // Object mode reads members by field name; element mode reads the one value (a list element).
    JsonFieldReader(Outcome& out, const TemplateJson& value, std::string jsonPath, bool element);
    const TemplateJson* Lookup(const char* name);
    std::string PathOf(const char* name) const;
    void Fail(const std::string& path, const std::string& reason);
    void CheckUnknown(const char* owner);
    template <class T>
    void ReadValue(const char* name, T& v) {
        const TemplateJson* j = Lookup(name);
        if (!j) return;
        std::string reason = FieldCodec::Decode(*j, v);
        if (!reason.empty()) Fail(PathOf(name), reason);
    }

    Outcome& m_Out;
    const TemplateJson& m_Value;
    std::string m_Path;
    bool m_Element;
    std::vector<std::string> m_Seen;  // object mode: members matched to a field
};

}  // namespace nf
