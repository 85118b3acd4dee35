#pragma once
#include <cstddef>

namespace nf {

// The process's resident set size now, in bytes (0 where the system does not tell).
std::size_t ResidentBytes();

}  // namespace nf
