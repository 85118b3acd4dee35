#pragma once
#include <stdexcept>
#include <string>

namespace nf {

// Raised when a content file (a data table or the build settings) cannot be used: missing, not JSON,
// not of the expected shape, a value of the wrong JSON type or outside its bounds, or a duplicate key.
// The message names the file, the row and the field. The table stays unloaded (never half-loaded); the front end reports the
// message and stops, since the game cannot run without its content.
class ContentError : public std::runtime_error {
public:
    explicit ContentError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace nf
