/*
 * Shares the numbered pieces of a job between the caller and a pool of sleeping threads that grows
 * on demand. ForEachBand runs single-thread and nested jobs in a plain loop and hands the rest to
 * the pool, which publishes the job under a mutex, wakes its workers and takes pieces alongside
 * them. The caller returns only once each helper has reported in, so the borrowed work function
 * outlives its use.
 */
#include "engine/render/band_workers.h"

#include <algorithm>
#include <atomic>

#include "engine/render/cpu_features.h"

#ifndef __EMSCRIPTEN__
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>
#if defined(__linux__)
#include <sched.h>
#endif
#endif

namespace engine {
namespace {

constexpr int kMaxThreads = 8;
std::atomic<int> chosenThreads{0};

int DefaultThreads() {
#ifdef __EMSCRIPTEN__
    return 1;
#else
    int cores = static_cast<int>(std::thread::hardware_concurrency());
#if defined(__linux__)
    // The cores this process may run on (taskset, containers), not all the machine has.
    cpu_set_t set;
    if (sched_getaffinity(0, sizeof(set), &set) == 0) cores = CPU_COUNT(&set);
#endif
    return std::clamp(cores, 1, kMaxThreads);
#endif
}

#ifndef __EMSCRIPTEN__
class Pool {
  public:
    void Run(int count, int threads, const std::function<void(int)>& work) {
        std::lock_guard<std::mutex> one(callMutex_);
        {
            std::lock_guard<std::mutex> lock(mutex_);
            if (static_cast<int>(workers_.size()) < threads - 1) SettleSdlCpuFeatures();
            while (static_cast<int>(workers_.size()) < threads - 1) {
                const int index = static_cast<int>(workers_.size());
                workers_.emplace_back([this, index] { Work(index); });
                workers_.back().detach();  // the pool lives as long as the process
            }
            job_ = &work;
            count_ = count;
            next_.store(0);
            helpers_ = threads - 1;
            finished_ = 0;
            ++generation_;
        }
        wake_.notify_all();
        Share();
        std::unique_lock<std::mutex> lock(mutex_);
        done_.wait(lock, [this] { return finished_ == helpers_; });
        job_ = nullptr;
    }

  private:
    void Work(int index) {
        inside() = true;
        // A new worker cannot take the mutex until Run has raised the generation past 0, so it
        // joins the job it was started for.
        uint64_t seen = 0;
        std::unique_lock<std::mutex> lock(mutex_);
        for (;;) {
            wake_.wait(lock, [&] { return generation_ != seen; });
            seen = generation_;
            // With 3 threads helpers_ is 2: workers 0 and 1 take part, and the others go back to
            // sleep uncounted.
            if (index >= helpers_) continue;  // not needed for this job
            lock.unlock();
            Share();
            lock.lock();
            if (++finished_ == helpers_) done_.notify_one();
        }
    }

    void Share() {
        // Each fetch_add hands out a different number, so no piece runs twice; a thread stops at
        // its first number past the end.
        for (int i = next_.fetch_add(1); i < count_; i = next_.fetch_add(1)) (*job_)(i);
    }

  public:
    // Set for good in workers and during a job in the caller; without it a nested call would block
    // on callMutex_, held by its own job.
    static bool& inside() {
        thread_local bool flag = false;
        return flag;
    }

  private:
    std::mutex callMutex_;
    std::mutex mutex_;
    std::condition_variable wake_, done_;
    std::vector<std::thread> workers_;
    const std::function<void(int)>* job_ = nullptr;
    int count_ = 0;
    std::atomic<int> next_{0};
    int helpers_ = 0;
    int finished_ = 0;
    uint64_t generation_ = 0;
};

Pool& ThePool() {
    static Pool* pool = new Pool();  // its threads outlive static destruction
    return *pool;
}
#endif

}  // namespace

int BandThreads() {
    const int chosen = chosenThreads.load();
    if (chosen > 0) return chosen;
    static const int fallback = DefaultThreads();
    return fallback;
}

void SetBandThreads(int threads) {
    chosenThreads.store(threads <= 0 ? 0 : std::min(threads, kMaxThreads));
}

void ForEachBand(int count, const std::function<void(int)>& work) {
    if (count <= 0) return;
#ifndef __EMSCRIPTEN__
    // No more threads than pieces: 3 pieces with 8 threads allowed wake 2 helpers.
    const int threads = std::min(BandThreads(), count);
    if (threads > 1 && !Pool::inside()) {
        Pool::inside() = true;
        ThePool().Run(count, threads, work);
        Pool::inside() = false;
        return;
    }
#endif
    for (int i = 0; i < count; ++i) work(i);
}

}  // namespace engine
