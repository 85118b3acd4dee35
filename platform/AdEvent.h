#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace nf {

// An event of an ad object, raised by the ad network on whatever thread it likes; handlers run on the
// raising thread. Unsubscribe returns once the handler is no longer running and will not run again, so
// a subscriber may go away right after it. A handler must not subscribe to or unsubscribe from the
// event that is calling it.
template <class... Args>
class AdEvent {
public:
    using Handler = std::function<void(Args...)>;
    using Token = uint64_t;

    Token Subscribe(Handler handler) {
        std::lock_guard lock(m_Core->mutex);
        const Token token = m_Core->next++;
        m_Core->handlers.emplace_back(token, std::move(handler));
        return token;
    }
    void Unsubscribe(Token token) {
        std::lock_guard lock(m_Core->mutex);
        std::erase_if(m_Core->handlers, [token](const auto& entry) { return entry.first == token; });
    }
    void Raise(Args... args) const { Raise(*m_Core, args...); }
    // Raises this event later, even after its ad object is gone (the network's worker thread).
    std::function<void(Args...)> Raiser() const {
        return [core = m_Core](Args... args) { Raise(*core, args...); };
    }

private:
    struct Core {
        std::mutex mutex;
        std::vector<std::pair<Token, Handler>> handlers;
        Token next = 1;
    };
    static void Raise(Core& core, Args... args) {
        std::lock_guard lock(core.mutex);
        for (const auto& entry : core.handlers)
            if (entry.second) entry.second(args...);
    }

    std::shared_ptr<Core> m_Core = std::make_shared<Core>();
};

}  // namespace nf
