#pragma once
/// Hand-over of work to the main thread. Platform services finish their asynchronous calls
/// here so that the game only ever sees their completions on the main thread, at the start of
/// a frame, in the order they were posted.

#include <functional>

namespace services {

class MainThread {
  public:
    /// Queues `task` for the start of the next frame. Safe from any thread.
    static void Post(std::function<void()> task);
    /// Runs what was posted before the call; tasks posted while running wait for the next call.
    /// Main thread only.
    static void RunPending();
    /// Drops everything queued (a fresh run).
    static void Clear();
    static size_t PendingCount();
};

}  // namespace services
