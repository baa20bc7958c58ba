#include "services/worker.h"

#include "services/main_thread.h"

#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
#define HUNCH_NO_THREADS 1
#endif

#ifndef HUNCH_NO_THREADS
#include <atomic>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>
#endif

namespace services {
namespace {

std::function<void()> Deferred(std::function<void()> job, std::function<void()> done) {
    return [job = std::move(job), done = std::move(done)] {
        if (job) job();
        if (done) done();
    };
}

#ifdef HUNCH_NO_THREADS
bool g_threaded = false;
}  // namespace

void Worker::Run(std::function<void()> job, std::function<void()> done) {
    MainThread::Post(Deferred(std::move(job), std::move(done)));
}
void Worker::SetThreaded(bool) {}
bool Worker::Threaded() {
    return g_threaded;
}
void Worker::WaitAll() {}

#else
struct Job {
    std::thread thread;
    std::shared_ptr<std::atomic<bool> > finished = std::make_shared<std::atomic<bool> >(false);
};
struct Pool {
    std::mutex mutex;
    std::vector<Job> jobs;
    bool threaded = true;
};
Pool& ThePool() {
    static Pool* pool = new Pool();  // never destroyed: a job may still run at exit
    return *pool;
}

/// Joins the threads that have ended so the list stays short. Caller holds the mutex.
void ReapFinished(Pool& pool) {
    std::erase_if(pool.jobs, [](Job& j) {
        if (!j.finished->load()) return false;
        j.thread.join();
        return true;
    });
}
}  // namespace

void Worker::Run(std::function<void()> job, std::function<void()> done) {
    Pool& pool = ThePool();
    std::lock_guard<std::mutex> lock(pool.mutex);
    if (!pool.threaded) {
        MainThread::Post(Deferred(std::move(job), std::move(done)));
        return;
    }
    ReapFinished(pool);
    Job entry;
    auto finished = entry.finished;
    entry.thread = std::thread([job = std::move(job), done = std::move(done), finished]() mutable {
        if (job) job();
        if (done) MainThread::Post(std::move(done));
        finished->store(true);
    });
    pool.jobs.push_back(std::move(entry));
}

void Worker::SetThreaded(bool threaded) {
    Pool& pool = ThePool();
    std::lock_guard<std::mutex> lock(pool.mutex);
    pool.threaded = threaded;
}

bool Worker::Threaded() {
    Pool& pool = ThePool();
    std::lock_guard<std::mutex> lock(pool.mutex);
    return pool.threaded;
}

void Worker::WaitAll() {
    std::vector<Job> running;
    {
        Pool& pool = ThePool();
        std::lock_guard<std::mutex> lock(pool.mutex);
        running.swap(pool.jobs);
    }
    for (Job& j : running) j.thread.join();
}
#endif

}  // namespace services
