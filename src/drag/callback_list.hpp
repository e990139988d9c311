#pragma once
// A list of callbacks without arguments, told in the order they were added. Adding returns the
// handle that removes the callback again (std::function has no equality to find it by).

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace drag {

class CallbackList {
public:
    using Callback = std::function<void()>;
    using Handle = std::uint64_t;

    Handle add(Callback callback);  // adds `callback` at the end; returns its handle
    void remove(Handle handle);     // removes the callback of `handle`; unknown handles do nothing
    void tell() const;              // calls every callback, in the order they were added

private:
    std::vector<std::pair<Handle, Callback>> callbacks_;
    Handle next_ = 0;
};

}  // namespace drag
