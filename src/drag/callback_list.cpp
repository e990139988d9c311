#include "drag/callback_list.hpp"

#include <algorithm>

namespace drag {

CallbackList::Handle CallbackList::add(Callback callback) {
    callbacks_.emplace_back(++next_, std::move(callback));
    return next_;
}

void CallbackList::remove(Handle handle) {
    std::erase_if(callbacks_, [handle](const auto& entry) { return entry.first == handle; });
}

void CallbackList::tell() const {
    if (callbacks_.empty()) return;
    // A callback may add or remove callbacks: tell those that were there when telling began
    // and have not been removed since.
    const auto snapshot = callbacks_;
    for (const auto& [handle, callback] : snapshot) {
        const bool present = std::any_of(callbacks_.begin(), callbacks_.end(),
                                         [h = handle](const auto& entry) { return entry.first == h; });
        if (present) callback();
    }
}

}  // namespace drag
