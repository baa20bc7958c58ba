#pragma once
/// One place that knows where the coroutine library lives: <coroutine> with GCC and current
/// libc++, <experimental/coroutine> with the older libc++ of the web toolchain.

#if __has_include(<coroutine>) && !defined(HUNCH_EXPERIMENTAL_COROUTINES)
#include <coroutine>
namespace engine::coro {
using std::coroutine_handle;
using std::noop_coroutine;
using std::suspend_always;
using std::suspend_never;
}  // namespace engine::coro
#else
#include <experimental/coroutine>
namespace engine::coro {
using std::experimental::coroutine_handle;
using std::experimental::noop_coroutine;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace engine::coro
#endif
