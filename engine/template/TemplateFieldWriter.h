#pragma once
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/FieldVisitor.h"
#include "engine/template/FieldCodec.h"

namespace nf {

// Writes the fields a component declares as a JSON object, in declaration order, with the encoding
// templates are read with. How references are written is up to the caller.
class TemplateFieldWriter final : public FieldVisitor {
public:
    // The JSON for a reference field (field.get() is its target, null when empty). Sets `error`
    // when it cannot be written.
    using RefEncoder = std::function<TemplateJson(const RefField& field, std::string& error)>;

    // `error` receives "<JSON path>: <reason>" for the first value that cannot be written.
    static TemplateJson Write(Component& component, const RefEncoder& refs, const std::string& jsonPath,
                              std::string& error);
    // For state dumps: references as the target object's path from its root ("Canvas/Slider"), or
    // null; values JSON cannot hold (NaN) as null.
    static nlohmann::json Dump(Component& component);

    void Field(const char* name, bool& v) override { Put(name, FieldCodec::Encode(v)); }
    void Field(const char* name, int& v) override { Put(name, FieldCodec::Encode(v)); }
    void Field(const char* name, float& v) override { PutNumbers(name, v); }
    void Field(const char* name, std::string& v) override { Put(name, FieldCodec::Encode(v)); }
    void Field(const char* name, Vector2& v) override { PutNumbers(name, v); }
    void Field(const char* name, Vector3& v) override { PutNumbers(name, v); }
    void Field(const char* name, Vector4& v) override { PutNumbers(name, v); }
    void Field(const char* name, Quaternion& v) override { PutNumbers(name, v); }
    void Field(const char* name, Color& v) override { PutNumbers(name, v); }
    void Field(const char* name, AssetPath& v, const char*) override { Put(name, FieldCodec::Encode(v)); }
    void Field(const char* name, RefField v) override;
    void List(const char* name, std::size_t& size, const std::function<void(std::size_t)>& resize,
              const std::function<void(FieldVisitor&, std::size_t)>& element) override;
    void Nested(const char* name, const std::function<void(FieldVisitor&)>& fields) override;
    using FieldVisitor::Field;

private:
    TemplateFieldWriter(const RefEncoder& refs, std::string jsonPath, bool element, std::string& error);
    std::string PathOf(const char* name) const;
    void Put(const char* name, TemplateJson value);
    void Fail(const char* name, const std::string& reason);
    template <class T>
    void PutNumbers(const char* name, const T& v) {
        if (!FieldCodec::IsFinite(v)) Fail(name, "not a finite number");
        Put(name, FieldCodec::Encode(v));
    }

    const RefEncoder& m_Refs;
    std::string m_Path;
    bool m_Element;
    std::string& m_Error;
    TemplateJson m_Value;
};

}  // namespace nf
