#pragma once
#include <nlohmann/json.hpp>

namespace nf {

// JSON values of the game data: objects keep their members in document order.
using Json = nlohmann::ordered_json;

}  // namespace nf
