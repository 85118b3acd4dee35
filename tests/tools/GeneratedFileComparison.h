#pragma once
#include <optional>
#include <string>

namespace nf::content {

// Whether a generated file matches the committed one. Pictures (.png) are compared by their decoded
// pixels and sounds (.wav) by their samples, each within the smallest step (one level of a colour
// channel, one 16-bit sample): a new PNG encoder or maths library changes their bytes without
// changing what anyone sees or hears. Every other file is compared byte for byte. Nullopt when they
// match, else what differs.
std::optional<std::string> GeneratedFileDifference(const std::string& path, const std::string& generated,
                                                   const std::string& committed);

}  // namespace nf::content
