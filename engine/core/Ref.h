/*
 * Pairs a raw pointer with a weak_ptr to the target's liveness token and checks the token at each
 * access, so a stale pointer is not handed out. T must derive from Object, whose token Reset
 * fetches.
 */
#pragma once
#include <memory>
#include <type_traits>

#include "engine/core/Object.h"

namespace nf {

// A non-owning handle to a game object or component that reads empty once its target is destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) { Reset(target); }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) { Reset(other.Get()); }

    void Reset(T* target = nullptr) {
        m_Target = target;
        m_Token = target ? static_cast<const Object*>(target)->LivenessToken() : std::weak_ptr<void>();
    }
    T* Get() const { return m_Token.expired() ? nullptr : m_Target; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    // Two handles whose targets are gone compare equal, as both read null.
    bool operator==(const Ref& o) const { return Get() == o.Get(); }
    bool operator==(const T* p) const { return Get() == p; }

private:
    T* m_Target = nullptr;
    std::weak_ptr<void> m_Token;
};

}  // namespace nf
