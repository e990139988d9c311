#pragma once
// An SDK event: every connected handler is called on each occurrence, on the thread the SDK reports
// from. disconnect() waits for a call of that handler running on another thread, so an owner can
// disconnect in its destructor and is never called afterwards. Handlers must not block on a thread
// that is connecting or disconnecting.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <mutex>
#include <utility>
#include <vector>

namespace ads::sdk {

using ConnectionId = std::uint64_t;

template <class... Args>
class Event {
public:
    using Handler = std::function<void(const Args&...)>;

    ConnectionId connect(Handler handler) {
        std::lock_guard lock(mutex_);
        handlers_.emplace_back(++lastId_, std::move(handler));
        return lastId_;
    }

    void disconnect(ConnectionId id) {
        std::lock_guard lock(mutex_);
        std::erase_if(handlers_, [id](const auto& entry) { return entry.first == id; });
    }

    // Called by the SDK. A handler may connect or disconnect handlers, itself included; one disconnected
    // during this occurrence is not called for it, one connected during it is called from the next.
    void emit(const Args&... args) const {
        std::lock_guard lock(mutex_);
        const auto snapshot = handlers_;
        for (const auto& [id, handler] : snapshot)
            if (isConnected(id)) handler(args...);
    }

private:
    bool isConnected(ConnectionId id) const {
        return std::any_of(handlers_.begin(), handlers_.end(), [id](const auto& entry) { return entry.first == id; });
    }

    // Recursive so that handlers called in emit() can connect and disconnect.
    mutable std::recursive_mutex mutex_;
    std::vector<std::pair<ConnectionId, Handler>> handlers_;
    ConnectionId lastId_ = 0;
};

}  // namespace ads::sdk
