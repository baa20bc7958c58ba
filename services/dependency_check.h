#pragma once
/// The services platform's check that everything the analytics and remote-configuration
/// services need is present. It is asynchronous and ends with a status: 0 means available.
/// This build's platform passes, or fails with `UnavailableMissing` when told to
/// (--services fail).

#include <functional>
#include <string>

namespace services {

enum class DependencyStatus : int {
    Available = 0,
    UnavailableDisabled = 1,
    UnavailableInvalid = 2,
    UnavailableMissing = 3,
    UnavailablePermission = 4,
    UnavailableUpdateRequired = 5,
    UnavailableUpdating = 6,
    UnavailableOther = 7,
};

/// "UnavailableMissing (3)"; unknown values read "status N".
std::string DependencyStatusText(int status);

class ServicesPlatform {
  public:
    /// Outcome of every check from now on. Safe from any thread.
    static void SetCheckPasses(bool passes);
    static bool CheckPasses();
    /// The check; `done` gets the status on the main thread at the next frame.
    static void CheckDependenciesAsync(std::function<void(int status)> done);
    /// The same check finishing on a worker (see Worker): `done` runs off the main thread and
    /// may only touch thread-safe state.
    static void CheckDependenciesOffMainThread(std::function<void(int status)> done);
};

}  // namespace services
