#pragma once
#include <functional>
#include <type_traits>

#include "engine/tween/Tweens.h"

// Tweens of one property of an object, read through `get` and written through `set`: member functions,
// data members or callables taking the object. The object is the tween's target, so the tween dies with
// it. Shortcut modules (TransformTweens, UiTweens) are written on these.
namespace nf::Tweens {

namespace detail {
// Writes `value` through a setter or into a data member.
template <class T, class Set, class V>
void Write(T& target, const Set& set, const V& value) {
    if constexpr (std::is_member_object_pointer_v<Set>)
        target.*set = value;
    else
        std::invoke(set, target, value);
}
}  // namespace detail

template <class V, class T, class Get, class Set>
Tween Property(T& target, Get get, Set set, const V& to, float duration) {
    T* t = &target;
    return To(
        t, std::function<V()>([t, get] { return static_cast<V>(std::invoke(get, *t)); }),
        std::function<void(V)>([t, set](V v) { detail::Write(*t, set, v); }), to, duration);
}

// One channel (a coordinate, a colour channel) of a property, reached through `channel`; the other
// channels stay free to change meanwhile.
template <class T, class Get, class Set, class Channel>
Tween PropertyChannel(T& target, Get get, Set set, Channel channel, float to, float duration) {
    T* t = &target;
    return To(
        t, std::function<float()>([t, get, channel] {
            auto value = std::invoke(get, *t);
            return static_cast<float>(std::invoke(channel, value));
        }),
        std::function<void(float)>([t, get, set, channel](float x) {
            auto value = std::invoke(get, *t);
            std::invoke(channel, value) = x;
            detail::Write(*t, set, value);
        }),
        to, duration);
}

}  // namespace nf::Tweens
