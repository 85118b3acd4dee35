#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Object.h"

namespace nf {

// A list of listeners called in the order they were added (a button's onClick, a toggle's
// onValueChanged). Listeners are wired in code. A listener given an owner is dropped once the owner is
// destroyed, so a component can subscribe to another object's event without outliving it.
template <class... Args>
class UiEvent {
public:
    using Listener = std::function<void(Args...)>;
    using ListenerId = uint64_t;

    ListenerId AddListener(Listener fn) { return Add(std::move(fn), {}, false); }
    ListenerId AddListener(const Object& owner, Listener fn) { return Add(std::move(fn), owner.LivenessToken(), true); }
    void RemoveListener(ListenerId id) {
        std::erase_if(m_Entries, [id](const Entry& e) { return e.id == id; });
    }
    void RemoveAllListeners() { m_Entries.clear(); }
    std::size_t listenerCount() const {
        std::size_t n = 0;
        for (const Entry& e : m_Entries) n += e.Live() ? 1 : 0;
        return n;
    }

    // Listeners added or removed by a listener take effect from the next Invoke.
    void Invoke(Args... args) {
        std::erase_if(m_Entries, [](const Entry& e) { return !e.Live(); });
        std::vector<Entry> snapshot = m_Entries;
        for (const Entry& e : snapshot)
            if (e.Live()) e.fn(args...);
    }

private:
    struct Entry {
        ListenerId id;
        Listener fn;
        std::weak_ptr<void> owner;
        bool owned;
        bool Live() const { return !owned || !owner.expired(); }
    };
    ListenerId Add(Listener fn, std::weak_ptr<void> owner, bool owned) {
        ListenerId id = m_NextId++;
        m_Entries.push_back({id, std::move(fn), std::move(owner), owned});
        return id;
    }

    std::vector<Entry> m_Entries;
    ListenerId m_NextId = 1;
};

}  // namespace nf
