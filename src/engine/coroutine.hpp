#pragma once
// The coroutine types routines are made of: from <coroutine>, or from <experimental/coroutine>
// where the standard library is older (the web build's libc++), whose types are the same but
// for their namespace and a handle whose resume() and destroy() are not const.

#if __has_include(<coroutine>)
#include <coroutine>
namespace engine::coro {
using std::coroutine_handle;
using std::suspend_always;
}  // namespace engine::coro
#else
#include <experimental/coroutine>
namespace engine::coro {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
}  // namespace engine::coro
#endif
