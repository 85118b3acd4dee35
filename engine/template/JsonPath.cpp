/*
 * Builds JSON pointers one step at a time, each call returning the base extended by a member name
 * or an array index.
 */
#include "engine/template/JsonPath.h"

namespace nf {

std::string JsonPath::Member(const std::string& base, std::string_view name) {
    std::string out = base;
    out += '/';
    for (char c : name) {
        // Escaping keeps names apart from separators: "a/b" becomes "a~1b", while a literal "~1"
        // becomes "~01".
        if (c == '~')
            out += "~0";
        else if (c == '/')
            out += "~1";
        else
            out += c;
    }
    return out;
}

std::string JsonPath::Index(const std::string& base, std::size_t index) { return base + '/' + std::to_string(index); }

std::string JsonPath::Display(const std::string& path) { return path.empty() ? "/" : path; }

}  // namespace nf
