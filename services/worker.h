#pragma once
/// Work that must not hold up the frame (a network request, a slow platform check).
///
/// On the desktop a job runs on a thread of its own. Builds without threads (the browser)
/// and deterministic runs turn it into a deferred call on the main thread at the next frame.
/// A job must not touch components or the world: it reports through what it captured and
/// through its `done`, which always runs on the main thread (see MainThread).

#include <functional>

namespace services {

class Worker {
  public:
    /// Starts `job` off the main thread; `done` (if any) is then posted to the main thread.
    static void Run(std::function<void()> job, std::function<void()> done = {});
    /// True: a thread per job. False: jobs run as deferred main-thread calls.
    static void SetThreaded(bool threaded);
    static bool Threaded();
    /// Blocks until every started job has finished (their `done` is queued by then).
    static void WaitAll();
};

}  // namespace services
