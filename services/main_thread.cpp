/*
 * Keeps one mutex-guarded list of callbacks that Post appends to and RunPending takes over whole.
 */
#include "services/main_thread.h"

#include <mutex>
#include <vector>

namespace services {
namespace {
struct Queue {
    std::mutex mutex;
    std::vector<std::function<void()>> tasks;
};
Queue& TheQueue() {
    static Queue* queue = new Queue();  // worker threads may post up to the process's end
    return *queue;
}
}  // namespace

void MainThread::Post(std::function<void()> task) {
    // Invoking an empty std::function would throw inside RunPending.
    if (!task) return;
    Queue& q = TheQueue();
    std::lock_guard<std::mutex> lock(q.mutex);
    q.tasks.push_back(std::move(task));
}

void MainThread::RunPending() {
    Queue& q = TheQueue();
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard<std::mutex> lock(q.mutex);
        // Taking the batch under the lock but running it afterwards lets a task call Post without
        // deadlocking; if A posts C while A and B run, C lands in the emptied list.
        batch.swap(q.tasks);
    }
    for (auto& task : batch) task();
}

void MainThread::Clear() {
    Queue& q = TheQueue();
    std::lock_guard<std::mutex> lock(q.mutex);
    q.tasks.clear();
}

size_t MainThread::PendingCount() {
    Queue& q = TheQueue();
    std::lock_guard<std::mutex> lock(q.mutex);
    return q.tasks.size();
}

}  // namespace services
