#pragma once
/// The game's twelve remote switches and thresholds. At start it checks the services
/// platform, loads the values stored by the last run, registers them as the service's
/// defaults, fetches fresh ones, applies and stores them, and raises the analytics channels'
/// ready gates and its own "values applied" gate. Readers use `RemoteConfigControl::instance` at
/// any time; until a fetch of this run has been applied they see the last run's values.

#include <cstdint>
#include <functional>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/type_registry.h"
#include "services/ready_flag.h"
#include "services/remote_config_service.h"

class RemoteConfigControl : public engine::Component {
  public:
    /// The component created last.
    static inline engine::Ref<RemoteConfigControl> instance;

    /// Called at the end of every fetch completion, whatever its outcome.
    std::function<void()> OnFetchDone;
    bool isDataFetched = false;

    int32_t fullads_enable = 1;
    int32_t banner_enable = 1;
    int32_t startapp_enable = 1;
    int32_t ads_interval = 20;
    int32_t ads_interval_ios = 20;
    int32_t time_load_startapp = 6;
    int32_t imposter_enable = 0;
    int32_t level_noads = 2;
    int32_t iOS_Content = 0;
    int32_t level_active_shop = 20;
    int32_t level_noads_mode_delete = 2;
    int32_t level_unlock_mode_delete = 30;

  protected:
    bool isFirebaseInitialized = false;
    /// 7 until the dependency check has answered; 0 means available.
    int32_t dependencyStatus = 7;

  public:
    void Awake() override;
    void Start() override;

    /// Reads the twelve stored values, each with its table default.
    void LoadData();
    /// Stores the twelve values; "fullads_enable" and "banner_enable" are always stored as 1.
    void SaveData();
    void InitializeFirebase();
    void FetchDataAsync();
    void FetchComplete(const services::FetchTask& task);
    /// Copies the service's values into the fields, truncated toward zero.
    void RefrectProperties();

    static void RegisterType(engine::TypeRegistry& registry);

  private:
    void OnDependencyChecked(int status);
    void WriteFetchOutcome();
};

namespace services {
/// Raised once a fetch of this run has been applied (the boot sequence reads it, as
/// GameManager::loadRemoveConfigSuccess); closed again for a fresh run.
ReadyFlag& RemoteValuesApplied();
}  // namespace services
