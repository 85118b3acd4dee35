#pragma once
#include <stdexcept>
#include <string>

namespace nf {

// The level set-up could not find its stage template, character model or laser head.
class LevelSetupError final : public std::runtime_error {
public:
    explicit LevelSetupError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace nf
