#pragma once
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/template/TemplateFieldReader.h"
#include "engine/template/Template.h"

namespace nf {

// Turns one template document into a Template, checking everything placing it relies on: members,
// component types, field names and value types, placed templates and references. Field values are
// checked by reading them into throwaway instances of their component types. A document nested deeper
// than kMaxDepth, or a transform number beyond ±kMaxCoordinate, is refused.
class TemplateParser {
public:
    // Bounds far above any real content: JSON nesting (a node with its children list is two levels),
    // and the size of a position, rotation or scale component.
    static constexpr std::size_t kMaxDepth = 256;
    static constexpr float kMaxCoordinate = 1e6f;

    explicit TemplateParser(std::string file);
    TemplateResult<std::shared_ptr<Template>> Parse(const TemplateJson& document);

private:
    bool ParseNode(const TemplateJson& j, const std::string& path, TemplateNode& out);
    bool ParsePlacement(const TemplateJson& j, const std::string& path, TemplateNode& out);
    bool ParseName(const TemplateJson& j, const std::string& path, TemplateNode& out);
    bool ParseActive(const TemplateJson& j, const std::string& path, TemplateNode& out);
    bool ParseTransform(const TemplateJson& j, const std::string& path, TemplateJson& out);
    bool ParseRotation(const TemplateJson& j, const std::string& path, TemplateJson& out);
    bool ParseComponent(const TemplateJson& j, const std::string& path, TemplateComponent& out);
    bool CheckMembers(const TemplateJson& j, const std::string& path, std::span<const std::string_view> allowed,
                      const char* hint);
    bool CheckReference(const TemplateNode& root, PendingRef& ref);
    Component* TypeProbe(const std::string& type);
    bool Fail(const std::string& path, const std::string& reason);
    bool FailWith(const std::string& located);  // "<JSON path>: <reason>"

    std::string m_File;
    std::string m_Error;
    std::vector<std::unique_ptr<Component>> m_FieldProbes;  // own the fields the pending refs point into
    std::map<std::string, std::unique_ptr<Component>> m_TypeProbes;
    std::vector<PendingRef> m_Refs;
};

}  // namespace nf
