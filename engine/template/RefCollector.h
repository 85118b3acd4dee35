#pragma once
#include <vector>

#include "engine/core/FieldVisitor.h"

namespace nf {

// Collects the reference fields a component declares, in declaration order (list elements and
// nested records included), so that two components of the same type can be matched field by field.
class RefCollector final : public FieldVisitor {
public:
    std::vector<RefField> refs;

    void Field(const char*, bool&) override {}
    void Field(const char*, int&) override {}
    void Field(const char*, float&) override {}
    void Field(const char*, std::string&) override {}
    void Field(const char*, Vector2&) override {}
    void Field(const char*, Vector3&) override {}
    void Field(const char*, Vector4&) override {}
    void Field(const char*, Quaternion&) override {}
    void Field(const char*, Color&) override {}
    void Field(const char*, AssetPath&, const char*) override {}
    void Field(const char*, RefField v) override { refs.push_back(std::move(v)); }
    void List(const char* name, std::size_t& size, const std::function<void(std::size_t)>& resize,
              const std::function<void(FieldVisitor&, std::size_t)>& element) override;
    void Nested(const char* name, const std::function<void(FieldVisitor&)>& fields) override;
    using FieldVisitor::Field;
};

}  // namespace nf
