#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/EnumNames.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace nf {

class GameObject;
class Component;

// A reference field seen through the visitor: the target's type name ("GameObject" or a component
// type) and accessors to read and write it without knowing T.
struct RefField {
    std::string typeName;
    std::function<Object*()> get;
    std::function<bool(Object*)> set;  // false when the object is not of the field's type
};

// A field holding a resource by path (texture, mesh, clip, template, material...).
// The path is what is stored; `kind` names the resource type for loaders and validation.
struct AssetPath {
    std::string path;
    bool operator==(const AssetPath&) const = default;
    bool empty() const { return path.empty(); }
};

// Visits the serialisable fields a component declares once in Fields(). The same declaration serves
// template loading, template writing, the driver's state dump and validation.
class FieldVisitor {
public:
    virtual ~FieldVisitor() = default;
    virtual void Field(const char* name, bool& v) = 0;
    virtual void Field(const char* name, int& v) = 0;
    virtual void Field(const char* name, float& v) = 0;
    virtual void Field(const char* name, std::string& v) = 0;
    virtual void Field(const char* name, Vector2& v) = 0;
    virtual void Field(const char* name, Vector3& v) = 0;
    virtual void Field(const char* name, Vector4& v) = 0;
    virtual void Field(const char* name, Quaternion& v) = 0;
    virtual void Field(const char* name, Color& v) = 0;
    virtual void Field(const char* name, AssetPath& v, const char* kind) = 0;
    virtual void Field(const char* name, RefField v) = 0;
    // Lists: the visitor resizes through `resize` and visits each element with `element(i)`.
    virtual void List(const char* name, std::size_t& size, const std::function<void(std::size_t)>& resize,
                      const std::function<void(FieldVisitor&, std::size_t)>& element) = 0;
    // Inside List's element callback: the element itself (name is ignored) is visited with Field().
    // A nested record: its own fields under one JSON object.
    virtual void Nested(const char* name, const std::function<void(FieldVisitor&)>& fields) = 0;

    // An enumeration with named values (EnumNames): held as its integer; a reader may also take the
    // value's name.
    virtual void EnumField(const char* name, int& v, std::span<const char* const> valueNames) {
        (void)valueNames;
        Field(name, v);
    }

    // Enumerations are stored as their integer.
    template <class E, class = std::enable_if_t<std::is_enum_v<E>>>
    void Field(const char* name, E& e) {
        int v = static_cast<int>(e);
        if constexpr (NamedEnum<E>)
            EnumField(name, v, EnumValueNames<E>());
        else
            Field(name, v);
        e = static_cast<E>(v);
    }
    template <class T>
    void Field(const char* name, Ref<T>& ref);
    template <class T>
    void Field(const char* name, std::vector<T>& list) {
        std::size_t size = list.size();
        List(name, size, [&](std::size_t n) { list.resize(n); },
             [&](FieldVisitor& v, std::size_t i) { v.Field("", list[i]); });
    }
    void Field(const char* name, std::vector<bool>& list) = delete;
    // Plain records that declare their own Fields(FieldVisitor&).
    template <class S>
        requires requires(S& s, FieldVisitor& v) { s.Fields(v); }
    void Field(const char* name, S& record) {
        Nested(name, [&](FieldVisitor& v) { record.Fields(v); });
    }
};

// The type name that a Ref<T> field carries; specialised for GameObject, defined for components by
// NF_COMPONENT.
template <class T>
const char* RefTypeName() {
    return T::StaticTypeName();
}

template <class T>
void FieldVisitor::Field(const char* name, Ref<T>& ref) {
    RefField f;
    f.typeName = RefTypeName<T>();
    f.get = [&ref]() -> Object* { return ref.Get(); };
    f.set = [&ref](Object* o) {
        if (!o) {
            ref.Reset();
            return true;
        }
        T* t = dynamic_cast<T*>(o);
        if (!t) return false;
        ref.Reset(t);
        return true;
    };
    Field(name, std::move(f));
}

}  // namespace nf
