#pragma once
/// A few threads that share out numbered pieces of one job (bands of a frame's rows, bands of a
/// screenshot to compress) and return when every piece is done. Idle threads sleep; nothing
/// spins. In the browser, which has no threads here, everything runs on the caller's thread.

#include <functional>

namespace engine {

/// Threads a job is shared over, the caller's included: the processor's cores available to
/// this process, at most 8 (past that a 1080x1920 frame gains little, and many game processes
/// may run side by side), 1 in the browser.
int BandThreads();
/// Overrides that number (clamped to 1..8; 0 restores the default). Results never depend on
/// it; tests set it to compare.
void SetBandThreads(int threads);

/// Runs work(0) .. work(count - 1), each exactly once, spread over BandThreads() threads, and
/// returns when all have finished. Called from inside a piece it runs the pieces on the calling
/// thread, in order; a call from another thread while a job runs waits for it.
void ForEachBand(int count, const std::function<void(int)>& work);

}  // namespace engine
