/*
 * Answers dependency checks from one atomic flag that any thread may set. Both checks deliver the
 * status through a callback; they differ in the thread that runs it and in the moment the flag is
 * read.
 */
#include "services/dependency_check.h"

#include <array>
#include <atomic>

#include "services/main_thread.h"
#include "services/worker.h"

namespace services {
namespace {
std::atomic<bool> g_passes{true};

int CurrentStatus() {
    return static_cast<int>(g_passes.load() ? DependencyStatus::Available
                                            : DependencyStatus::UnavailableMissing);
}
}  // namespace

std::string DependencyStatusText(int status) {
    static constexpr std::array<const char*, 8> names{
        "Available",           "UnavailableDisabled",   "UnavailableInvalid",
        "UnavailableMissing",  "UnavailablePermission", "UnavailableUpdateRequired",
        "UnavailableUpdating", "UnavailableOther"};
    // Keeps the array index in range: 3 finds its name, while 8 or -1 falls back to the bare
    // number.
    if (status < 0 || status >= static_cast<int>(names.size()))
        return "status " + std::to_string(status);
    return std::string(names[static_cast<size_t>(status)]) + " (" + std::to_string(status) + ")";
}

void ServicesPlatform::SetCheckPasses(bool passes) {
    g_passes.store(passes);
}
bool ServicesPlatform::CheckPasses() {
    return g_passes.load();
}

void ServicesPlatform::CheckDependenciesAsync(std::function<void(int status)> done) {
    // Read at the time of the call, so a later SetCheckPasses does not change a result already
    // posted.
    const int status = CurrentStatus();
    MainThread::Post([status, done = std::move(done)] {
        if (done) done(status);
    });
}

void ServicesPlatform::CheckDependenciesOffMainThread(std::function<void(int status)> done) {
    Worker::Run([done = std::move(done)] {
        // Here the flag is read when the job runs, so a change made before then still counts.
        if (done) done(CurrentStatus());
    });
}

}  // namespace services
