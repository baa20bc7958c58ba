#pragma once
/// The analytics back-end: turns records into events and user properties for the analytics
/// service, once the services platform is known to be usable. Lives on a scene object that is
/// kept across scene loads; one at a time.

#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/type_registry.h"
#include "services/analytics_limits.h"
#include "services/analytics_records.h"
#include "services/ready_flag.h"

class TrackerController : public engine::Component {
  public:
    /// The live back-end; when none is cached, the first one in the loaded scenes (or null).
    static TrackerController* Instance();

    /// One event from a record's fields; dropped while not ready.
    template <AnalyticsRecord R>
    void LogEvent(const R& record);
    /// One user property: the first field's text names it, the second's is its value.
    template <AnalyticsRecord R>
    void SetUserProperties(const R& record);
    /// A parameterless event by name; sent whether ready or not.
    void LogEventML(const std::string& name);

    void Awake() override;
    void Start() override;

    static void RegisterType(engine::TypeRegistry& registry);

    /// Raised by a passing dependency check (this component's own, or the remote
    /// configuration's); never lowered.
    services::ReadyFlag firebaseIsReady;

  private:
    void BeginConversion();
    void AddField(const char* name, const std::optional<std::string>& text);
    void SendConvertedEvent();
    void SendUserProperty(const std::optional<std::string>& name,
                          const std::optional<std::string>& value);

    static inline engine::Ref<TrackerController> _instance;
    std::vector<std::string> propertyInfo;  // field names of the record last converted
    std::vector<std::string> parameterName;
    std::vector<std::string> parameterValue;
    std::string stringCache;  // text of the field being converted
    std::string _null = "NONE";
    std::vector<services::AnalyticsParameter> sendBuffer_;  // reused, like the two lists
};

template <AnalyticsRecord R>
void TrackerController::LogEvent(const R& record) {
    if (!firebaseIsReady) return;
    BeginConversion();
    record.VisitFields(
        [this](const char* name, const auto& value) { AddField(name, RecordFieldText(value)); });
    SendConvertedEvent();
}

template <AnalyticsRecord R>
void TrackerController::SetUserProperties(const R& record) {
    if (!firebaseIsReady) return;
    std::optional<std::string> name, value;
    int index = 0;
    record.VisitFields([&](const char*, const auto& field) {
        if (index == 0) name = RecordFieldText(field);
        if (index == 1) value = RecordFieldText(field);
        ++index;
    });
    SendUserProperty(name, value);
}
