#pragma once
#include <memory>
#include <string>

#include "engine/animation/StateMachineBehaviour.h"
#include "engine/core/NameRegistry.h"

namespace nf {

// State behaviour types by name, for controller assets. Each type registers once from its .cpp:
//   NF_REGISTER_STATE_BEHAVIOUR(SMB_ForceAnimationEvent)
class StateMachineBehaviourRegistry {
public:
    using Factory = NameRegistry<StateMachineBehaviour>::Factory;
    static bool Register(const std::string& typeName, Factory factory);
    template <class T>
    static bool Register() {
        return Register(T::StaticTypeName(), [] { return std::make_unique<T>(); });
    }
    static std::unique_ptr<StateMachineBehaviour> Create(const std::string& typeName);  // null when unknown
    static bool Has(const std::string& typeName);
};

#define NF_REGISTER_STATE_BEHAVIOUR(Type)                                     \
    [[maybe_unused]] static const bool nf_registered_state_behaviour_##Type = \
        ::nf::StateMachineBehaviourRegistry::Register<Type>();

}  // namespace nf
