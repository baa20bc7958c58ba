/*
 * Brings a table of integer settings from saved preferences, then from the remote service, into
 * the fields of one component. Start asks for the dependency check; a zero status leads to
 * InitializeFirebase, which loads the saved values, hands them over as defaults and starts the
 * fetch. FetchComplete logs the end and, when the service reports success, the new values are
 * copied into the fields, announced through a shared gate and saved for the next run. The key
 * table drives loading, saving, defaults and registration alike, so they cover the same keys.
 */
#include "services/remote_config_control.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/prefs/player_prefs.h"
#include "services/dependency_check.h"
#include "services/fixed_name_channel.h"
#include "services/remote_config_keys.h"
#include "services/remote_value.h"
#include "services/tracker_controller.h"

using services::LastFetchStatus;
using services::RemoteConfigService;

namespace {

const RemoteConfigKey* FindKey(const char* name) {
    for (const auto& key : kRemoteConfigKeys)
        if (std::strcmp(key.name, name) == 0) return &key;
    return nullptr;
}

bool AlwaysStoredAsOne(const char* name) {
    return std::any_of(kRemoteConfigAlwaysStoredAsOne.begin(), kRemoteConfigAlwaysStoredAsOne.end(),
                       [name](const char* k) { return std::strcmp(k, name) == 0; });
}

}  // namespace

// The flag is built on the first call and shared by every caller; the reference matters because a
// ReadyFlag cannot be copied.
services::ReadyFlag& services::RemoteValuesApplied() {
    static ReadyFlag gate;
    return gate;
}

void RemoteConfigControl::Awake() {
    instance = this;
}

void RemoteConfigControl::Start() {
    // The callback holds a Ref instead of `this`, and does nothing if the component is gone when
    // the answer comes.
    engine::Ref<RemoteConfigControl> self(this);
    services::ServicesPlatform::CheckDependenciesAsync([self](int status) {
        if (RemoteConfigControl* control = self.get()) control->OnDependencyChecked(status);
    });
}

void RemoteConfigControl::OnDependencyChecked(int status) {
    dependencyStatus = status;
    // Any status but 0 ends the start-up here: no preferences are loaded, no fetch starts and
    // neither ready flag below is raised.
    if (status != 0) {
        engine::Debug::LogError("Could not resolve all remote config dependencies: " +
                                services::DependencyStatusText(status));
        return;
    }
    InitializeFirebase();
    // Raised once the fetch has been requested, without looking at its result, so this flag does
    // not say that remote values have arrived; RemoteValuesApplied does.
    if (TrackerController* tracker = TrackerController::Instance()) tracker->firebaseIsReady = true;
    services::FixedNameChannel::Ready() = true;
}

void RemoteConfigControl::LoadData() {
    for (const auto& key : kRemoteConfigKeys)
        this->*key.field = engine::PlayerPrefs::GetInt(key.name, key.defaultValue);
}

void RemoteConfigControl::SaveData() {
    // Names on the stored-as-one list are saved as 1 whatever the field holds. A field at 0 stays
    // 0 in memory, but the next LoadData reads it back as 1.
    for (const auto& key : kRemoteConfigKeys)
        engine::PlayerPrefs::SetInt(key.name, AlwaysStoredAsOne(key.name) ? 1 : this->*key.field);
}

void RemoteConfigControl::InitializeFirebase() {
    LoadData();
    std::vector<std::pair<std::string, int>> defaults;
    // Relies on LoadData having run just before: the defaults are the values last saved, and a
    // key's built-in default counts only where none was saved.
    for (const auto& key : kRemoteConfigKeys) defaults.emplace_back(key.name, this->*key.field);
    RemoteConfigService::SetDefaultsAsync(defaults);
    engine::Debug::Log("RemoteConfig configured and ready!");
    isFirebaseInitialized = true;
    FetchDataAsync();
}

void RemoteConfigControl::FetchDataAsync() {
    engine::Debug::Log("Fetching data...");
    engine::Ref<RemoteConfigControl> self(this);
    RemoteConfigService::FetchAsync(0, [self](const services::FetchTask& task) {
        if (RemoteConfigControl* control = self.get()) control->FetchComplete(task);
    });
}

void RemoteConfigControl::FetchComplete(const services::FetchTask& task) {
    if (task.IsCanceled)
        engine::Debug::Log("Fetch canceled.");
    else if (task.IsFaulted)
        engine::Debug::Log("Fetch encountered an error.");
    else if (task.IsCompleted)
        engine::Debug::Log("Fetch completed successfully!");
    // The task's flags above only choose a log line; whether values are applied depends on the
    // service's own fetch status. OnFetchDone runs after a failure too.
    WriteFetchOutcome();
    // Copied first: the callback may replace itself.
    if (auto done = OnFetchDone) done();
}

void RemoteConfigControl::WriteFetchOutcome() {
    const services::ConfigInfo& info = RemoteConfigService::Info();
    switch (info.lastFetchStatus) {
        case LastFetchStatus::Pending:
            engine::Debug::Log("Latest Fetch call still pending.");
            return;
        case LastFetchStatus::Failure:
            if (info.lastFetchFailureReason == services::FetchFailureReason::Throttled)
                engine::Debug::Log("Fetch throttled until " + info.throttledEndTime.ToString());
            else if (info.lastFetchFailureReason == services::FetchFailureReason::Error)
                engine::Debug::Log("Fetch failed for unknown reason");
            return;
        case LastFetchStatus::Success:
            RemoteConfigService::ActivateAsync();
            engine::Debug::Log("Remote data loaded and ready (last fetch time " +
                               info.fetchTime.ToString() + ").");
            RefrectProperties();
            return;
    }
}

void RemoteConfigControl::RefrectProperties() {
    // A listed name without an entry in the key table is skipped, and a key missing from this list
    // keeps the value it had.
    for (const char* name : kRemoteConfigReadOrder) {
        const RemoteConfigKey* key = FindKey(name);
        if (!key) continue;
        this->*key->field =
            services::TruncateToInt32(RemoteConfigService::GetValue(name).DoubleValue);
    }
    // Raised after the loop, so that whoever sees the gate open finds all the fields already
    // written. isDataFetched follows only after the save.
    services::RemoteValuesApplied() = true;
    SaveData();
    engine::Debug::Log("OnRemoteDone " + std::to_string(fullads_enable) + " --");
    isDataFetched = true;
}

void RemoteConfigControl::RegisterType(engine::TypeRegistry& registry) {
    auto type = registry.add<RemoteConfigControl>("RemoteConfigControl");
    type.field("isDataFetched", &RemoteConfigControl::isDataFetched);
    // The same name serves as registered field, preference key and remote key, so renaming one in
    // the table also loses its saved value.
    for (const auto& key : kRemoteConfigKeys) type.field(key.name, key.field);
    type.field("isFirebaseInitialized", &RemoteConfigControl::isFirebaseInitialized)
        .field("dependencyStatus", &RemoteConfigControl::dependencyStatus)
        .op("LoadData", &RemoteConfigControl::LoadData)
        .op("SaveData", &RemoteConfigControl::SaveData)
        .op("InitializeFirebase", &RemoteConfigControl::InitializeFirebase)
        .op("FetchDataAsync", &RemoteConfigControl::FetchDataAsync)
        .op("RefrectProperties", &RemoteConfigControl::RefrectProperties);
}
