#pragma once
/// Timed routines: coroutines that wait in scaled time, in real time or for the next frame.
///
///   Routine Blink() {
///       co_await WaitForSeconds(0.5f);
///       co_await NextFrame();
///       co_await OtherRoutine();   // runs a nested routine to its end
///   }
///   StartCoroutine(Blink());
///
/// A routine belongs to the component that started it; the scheduler ends it when that
/// component's object is deactivated or destroyed, or on StopCoroutine.

#include <exception>
#include <utility>

#include "engine/core/coro_compat.h"

namespace engine {

/// What the innermost suspended routine waits for.
struct RoutineWait {
    enum class Kind { None, Scaled, Realtime, NextFrame };
    Kind kind = Kind::None;
    double until = 0;     // engine time (scaled or unscaled) to resume at
    long long frame = 0;  // for NextFrame: resume on a later frame than this
};

class Routine {
  public:
    struct promise_type {
        RoutineWait wait;
        coro::coroutine_handle<promise_type> child;  // nested routine being awaited
        coro::coroutine_handle<> continuation;       // parent to resume at the end
        Routine get_return_object() {
            return Routine(coro::coroutine_handle<promise_type>::from_promise(*this));
        }
        coro::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
#if HUNCH_CORO_SYMMETRIC_TRANSFER
            coro::coroutine_handle<> await_suspend(
                coro::coroutine_handle<promise_type> h) noexcept {
                auto next = h.promise().continuation;
                return next ? next : coro::noop_coroutine();
            }
#else
            // The parent runs on from here and may destroy this finished frame: nothing of it
            // is touched after the resume.
            void await_suspend(coro::coroutine_handle<promise_type> h) noexcept {
                auto next = h.promise().continuation;
                if (next) next.resume();
            }
#endif
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept {
            return {};
        }
        void return_void() {}
        void unhandled_exception() {
            std::terminate();
        }
    };
    using Handle = coro::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept
        : handle_(std::exchange(o.handle_, {})), parent_(std::exchange(o.parent_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            reset();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    ~Routine() {
        reset();
    }

    bool valid() const {
        return static_cast<bool>(handle_);
    }
    bool done() const {
        return !handle_ || handle_.done();
    }
    Handle release() {
        return std::exchange(handle_, {});
    }

    /// Awaiting a routine runs it as a nested step of the caller.
    bool await_ready() const noexcept {
        return !handle_ || handle_.done();
    }
#if HUNCH_CORO_SYMMETRIC_TRANSFER
    coro::coroutine_handle<> await_suspend(Handle parent) noexcept {
        parent_ = parent;
        handle_.promise().continuation = parent;
        parent.promise().child = handle_;
        return handle_;
    }
#else
    // A child that ends at once resumes the parent from its final suspend, and the parent may
    // then destroy this awaiter: only the local copy of the handle is used after the resume.
    void await_suspend(Handle parent) noexcept {
        parent_ = parent;
        handle_.promise().continuation = parent;
        parent.promise().child = handle_;
        Handle child = handle_;
        child.resume();
    }
#endif
    void await_resume() noexcept {
        if (parent_) parent_.promise().child = {};
    }

  private:
    void reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
    Handle parent_;
};

/// Builds the awaitables; the scheduler supplies the clocks.
RoutineWait MakeScaledWait(float seconds);
RoutineWait MakeRealtimeWait(float seconds);
RoutineWait MakeNextFrameWait();

struct WaitAwaiter {
    RoutineWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) noexcept {
        h.promise().wait = wait;
        h.promise().child = {};
    }
    void await_resume() noexcept {}
};

inline WaitAwaiter WaitForSeconds(float seconds) {
    return {MakeScaledWait(seconds)};
}
inline WaitAwaiter WaitForSecondsRealtime(float seconds) {
    return {MakeRealtimeWait(seconds)};
}
inline WaitAwaiter NextFrame() {
    return {MakeNextFrameWait()};
}

}  // namespace engine
