#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/FieldVisitor.h"
#include "engine/template/FieldCodec.h"

namespace nf {

class Transform;

// A reference read from a template, resolved once every object of the tree exists.
struct PendingRef {
    RefField field;
    std::string path;      // of the target object, relative to the template root ("" = the root)
    std::string jsonPath;  // where it was written, for errors (empty when not asked for)

    // Points the field at the object at `path` below `root`, or at the first live component there that
    // fits it; false when there is no such object or nothing there fits.
    bool ResolveBelow(const Transform& root) const;
};

// Applies a JSON object of field values to the fields a component declares. Fields absent from the
// JSON keep their C++ defaults; a member that names no field, or a value of the wrong JSON type, is an
// error naming its JSON path. References are collected, not resolved.
class TemplateFieldReader final : public FieldVisitor {
public:
    struct Outcome {
        std::vector<PendingRef> refs;
        std::string error;  // "<JSON path>: <reason>" of the first fault, empty when all fit
        bool refPaths = true;  // fill PendingRef::jsonPath (off where the document is known valid)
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
    // The value's integer or its name.
    void EnumField(const char* name, int& v, std::span<const char* const> valueNames) override;
    void List(const char* name, std::size_t& size, const std::function<void(std::size_t)>& resize,
              const std::function<void(FieldVisitor&, std::size_t)>& element) override;
    void Nested(const char* name, const std::function<void(FieldVisitor&)>& fields) override;
    using FieldVisitor::Field;

private:
    static constexpr std::size_t kNoIndex = static_cast<std::size_t>(-1);
    // Object mode reads members by field name; element mode reads the one value (a list element).
    // A nested reader's JSON path is only spelled out when an error needs it.
    TemplateFieldReader(Outcome& out, const TemplateJson& value, const std::string& basePath);
    TemplateFieldReader(const TemplateFieldReader& parent, const TemplateJson& value, const char* member, std::size_t index);
    const TemplateJson* Lookup(const char* name);
    std::string Path() const;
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
    const std::string* m_BasePath = nullptr;  // the outermost reader's
    const TemplateFieldReader* m_Parent = nullptr;
    const char* m_Member = nullptr;  // in the parent (null: the parent's own path)
    std::size_t m_Index = kNoIndex;  // list element index, element mode only
    bool m_Element = false;
    std::vector<const TemplateJson*> m_Seen;  // object mode: members matched to a field
};

}  // namespace nf
