/*
 * Gives each Object its id, counting up from 1, and its liveness token.
 */
#include "engine/core/Object.h"

#include <atomic>

namespace nf {

namespace {
std::atomic<uint64_t> g_NextInstanceId{1};
}

Object::Object() : m_InstanceId(g_NextInstanceId++), m_Alive(std::make_shared<char>(0)) {}

Object::~Object() = default;

}  // namespace nf
