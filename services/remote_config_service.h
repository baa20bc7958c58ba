#pragma once
/// The remote configuration service: registered defaults, fetched values that become active
/// when activated, and the outcome of the last fetch.
///
/// A fetch asks the source (RemoteSource) unless the answer can be given locally:
///  - inside a throttle window (the server once answered {"__throttle_seconds": N}) it fails at
///    once with reason Throttled;
///  - within `cacheExpirationSeconds` of the last successful fetch it succeeds from the cache;
///  - with the device offline, or the source "off", it fails with reason Error.
/// A malformed answer or a value that is not a number fails with reason Error and changes
/// nothing. A URL is fetched on a Worker; every completion reaches the caller on the main
/// thread at a later frame. Activation takes effect at once, so values read right after
/// asking for it are the fetched ones.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/device/date_time.h"
#include "services/remote_source.h"

namespace services {

enum class LastFetchStatus : int { Success = 0, Failure = 1, Pending = 2 };
enum class FetchFailureReason : int { Invalid = 0, Throttled = 1, Error = 2 };

struct ConfigInfo {
    LastFetchStatus lastFetchStatus = LastFetchStatus::Failure;
    FetchFailureReason lastFetchFailureReason = FetchFailureReason::Invalid;
    engine::DateTime throttledEndTime;  // until when fetching is refused
    engine::DateTime fetchTime;         // of the last successful fetch
};

/// The state a fetch's task ended in.
struct FetchTask {
    bool IsCanceled = false;
    bool IsFaulted = false;
    bool IsCompleted = false;
};

enum class ValueSource { Static, Default, Remote };

struct ConfigValue {
    double DoubleValue = 0;
    ValueSource source = ValueSource::Static;
};

class RemoteConfigService {
  public:
    /// Replaces the defaults. Takes effect at once; nothing to wait for.
    static void SetDefaultsAsync(const std::vector<std::pair<std::string, int>>& defaults);
    /// Fetches; `done` runs on the main thread at a later frame.
    static void FetchAsync(double cacheExpirationSeconds,
                           std::function<void(const FetchTask&)> done);
    static const ConfigInfo& Info();
    /// Makes the last fetched values the active ones; false when there was nothing new.
    static bool ActivateAsync();
    /// The active fetched value, else the default, else 0.
    static ConfigValue GetValue(const std::string& key);

    /// What fetches ask from now on.
    static void SetSource(const RemoteSource& source);
    static const RemoteSource& Source();
    /// The source is still being made ready (a recorded window run fetches its answer while the
    /// window opens): the first fetch that asks it calls `arrive` first, on the main thread,
    /// which may wait, and asks what it returns. SetSource drops a pending arrival.
    static void SetSourceArriving(std::function<RemoteSource()> arrive);
    /// Forgets defaults, values, cache and fetch outcome (a fresh run); keeps the source.
    static void ResetRun();
};

}  // namespace services
