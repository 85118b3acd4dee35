#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace nf {

// JSON pointers (RFC 6901) naming a place in a template document: "/children/2/components/0/fields/speed".
class JsonPath {
public:
    static std::string Member(const std::string& base, std::string_view name);
    static std::string Index(const std::string& base, std::size_t index);
    // The pointer itself, or "/" for the document root.
    static std::string Display(const std::string& path);
};

}  // namespace nf
