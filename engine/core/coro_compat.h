#pragma once
/// One place that knows where the coroutine library lives: <coroutine> with GCC and current
/// libc++, <experimental/coroutine> with the older libc++ of the web toolchain.
///
/// HUNCH_CORO_SYMMETRIC_TRANSFER: 1 where an await_suspend may hand over to another coroutine
/// by returning its handle. That hand-over is a guaranteed tail call, which WebAssembly has
/// only with its tail-call extension (not in every phone's browser): without it, awaiters
/// resume the other coroutine themselves and return nothing.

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

#ifndef HUNCH_CORO_SYMMETRIC_TRANSFER
#if defined(__wasm__) && !defined(__wasm_tail_call__)
#define HUNCH_CORO_SYMMETRIC_TRANSFER 0
#else
#define HUNCH_CORO_SYMMETRIC_TRANSFER 1
#endif
#endif
