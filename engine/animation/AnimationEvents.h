#pragma once
#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <typeindex>

#include "engine/animation/AnimationEventArg.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace nf {

// The operations that animation events (clip events, state behaviours) may call by name. A component type
// lists them once in its .cpp:
//
//   NF_ANIMATION_EVENT(Collection, PlayEffect)   // void PlayEffect(int id)
//   NF_ANIMATION_EVENT(Collection, ShakeCamera)  // void ShakeCamera()
//
// An operation takes no argument or one of: bool, int, float, std::string, a pointer to GameObject or to a
// component type (or Object*), or const AnimationEventArg&. An event without an argument passes the
// parameter's empty value (false, 0, "", null); an int argument also fits a float parameter; any other
// mismatch is a warning and the call is skipped. Operations registered for a base class reach its derived
// types (virtual operations dispatch as usual).
class AnimationEvents {
public:
    template <class T, class R>
    static bool Register(const std::string& name, R (T::*method)()) {
        return Add(name, std::type_index(typeid(T)), Accepts<T>,
                   [method](Component& c, const AnimationEventArg&) { (static_cast<T&>(c).*method)(); });
    }
    template <class T, class R, class A>
    static bool Register(const std::string& name, R (T::*method)(A)) {
        using P = std::remove_cvref_t<A>;
        return Add(name, std::type_index(typeid(T)), Accepts<T>,
                   [method, name](Component& c, const AnimationEventArg& arg) {
                       T& self = static_cast<T&>(c);
                       if constexpr (std::is_same_v<P, AnimationEventArg>) {
                           (self.*method)(arg);
                       } else {
                           std::optional<P> value = Convert<P>(arg);
                           if (value)
                               (self.*method)(*value);
                           else
                               WarnMismatch(name, c, ExpectedName<P>(), arg);
                       }
                   });
    }

    // Calls `name` on every live component of `target` that has it, in component order; components without
    // it are skipped silently. Returns how many were called.
    static int Send(GameObject& target, const std::string& name, const AnimationEventArg& arg = {});

private:
    using Accept = bool (*)(const Component&);
    using Call = std::function<void(Component&, const AnimationEventArg&)>;
    static bool Add(const std::string& name, std::type_index type, Accept accepts, Call call);
    static void WarnMismatch(const std::string& name, const Component& c, const char* expected,
                             const AnimationEventArg& arg);
    template <class T>
    static bool Accepts(const Component& c) {
        return dynamic_cast<const T*>(&c) != nullptr;
    }

    template <class P>
    static std::optional<P> Convert(const AnimationEventArg& arg) {
        using T = AnimationEventArg::Type;
        const T t = arg.type();
        if constexpr (std::is_same_v<P, bool>) {
            if (t == T::Bool || t == T::None) return arg.boolValue();
        } else if constexpr (std::is_same_v<P, int>) {
            if (t == T::Int || t == T::None) return arg.intValue();
        } else if constexpr (std::is_same_v<P, float>) {
            if (t == T::Float || t == T::Int || t == T::None) return arg.floatValue();
        } else if constexpr (std::is_same_v<P, std::string>) {
            if (t == T::String || t == T::None) return arg.stringValue();
        } else if constexpr (std::is_pointer_v<P> && std::is_base_of_v<Object, std::remove_pointer_t<P>>) {
            if (t == T::None) return P{nullptr};
            if (t == T::Object) {
                Object* o = arg.objectValue();
                if (!o) return P{nullptr};
                if (auto* cast = dynamic_cast<P>(o)) return cast;
            }
        } else {
            static_assert(sizeof(P) == 0, "unsupported animation event parameter type");
        }
        return std::nullopt;
    }
    template <class P>
    static const char* ExpectedName() {
        if constexpr (std::is_same_v<P, bool>)
            return "bool";
        else if constexpr (std::is_same_v<P, int>)
            return "int";
        else if constexpr (std::is_same_v<P, float>)
            return "float";
        else if constexpr (std::is_same_v<P, std::string>)
            return "string";
        else if constexpr (std::is_same_v<P, GameObject*>)
            return "GameObject";
        else if constexpr (requires { std::remove_pointer_t<P>::StaticTypeName(); })
            return std::remove_pointer_t<P>::StaticTypeName();
        else
            return "object";
    }
};

#define NF_ANIMATION_EVENT(Type, Method)                                      \
    [[maybe_unused]] static const bool nf_animation_event_##Type##_##Method = \
        ::nf::AnimationEvents::Register(#Method, &Type::Method);

}  // namespace nf
