/*
 * Turns a record into a named event with text parameters. BeginConversion empties the buffers,
 * AddField adds one field at a time, and SendConvertedEvent uses the first kept value as the
 * event's name and the rest as its parameters. The buffers are members, so one conversion must end
 * before the next begins. A single controller is kept across scene loads and also starts the
 * dependency check.
 */
#include "services/tracker_controller.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/device/system_info.h"
#include "services/analytics_service.h"
#include "services/dependency_check.h"
#include "services/main_thread.h"

TrackerController* TrackerController::Instance() {
    // The cached controller counts only while it is alive and not being destroyed. Otherwise the
    // world is searched, and the result is cached even when it is null.
    if (TrackerController* live = _instance.get(); live && !live->IsDestroying()) return live;
    TrackerController* found = engine::World::Get().FindObjectOfType<TrackerController>();
    _instance = found;
    return found;
}

void TrackerController::Awake() {
    // A second controller removes its own object and leaves before it touches the user id or
    // `_instance`.
    if (TrackerController* live = _instance.get(); live && live != this && !live->IsDestroying()) {
        engine::Destroy(&gameObject());
        return;
    }
    _instance = this;
    parameterName.clear();
    parameterValue.clear();
    services::AnalyticsService::SetUserId(engine::SystemInfo::deviceUniqueIdentifier());
    engine::DontDestroyOnLoad(&gameObject());
}

void TrackerController::Start() {
    // Keeps a duplicate turned away in Awake from running the check again.
    if (_instance.get() != this) return;
    // The check may finish on a worker: it only raises the shared flag there and leaves the
    // log lines to the main thread, whose log must not be written from two threads at once.
    services::ReadyFlag::State ready = firebaseIsReady.Share();
    // Captures the shared flag instead of `this`, so the callback does not depend on the
    // controller still existing when the check ends.
    services::ServicesPlatform::CheckDependenciesOffMainThread([ready](int status) {
        if (status == 0) {
            ready->store(true);
            return;
        }
        services::MainThread::Post([status] {
            engine::Debug::LogError("Could not resolve all analytics dependencies: " +
                                    services::DependencyStatusText(status));
            engine::Debug::Log("google rc failed");
        });
    });
}

void TrackerController::LogEventML(const std::string& name) {
    services::AnalyticsService::LogEvent(name);
}

void TrackerController::BeginConversion() {
    parameterName.clear();
    parameterValue.clear();
    propertyInfo.clear();
}

void TrackerController::AddField(const char* name, const std::optional<std::string>& text) {
    // Recorded even when the field is skipped below, so `propertyInfo` can be longer than
    // `parameterName`.
    propertyInfo.emplace_back(name);
    if (!text) return;
    stringCache = *text;
    // Text equal to `_null` is skipped like a missing one. Name and value are added together,
    // which keeps the two lists in step for the index loop in SendConvertedEvent.
    if (stringCache == _null) return;
    parameterName.emplace_back(name);
    parameterValue.push_back(stringCache);
}

void TrackerController::SendConvertedEvent() {
    if (parameterValue.empty()) return;
    sendBuffer_.clear();
    // Starts at 1 because value 0 is the event's name. Fields a="win", b missing and c="3" send
    // the event "win" with the single parameter c=3.
    for (size_t i = 1; i < parameterName.size(); ++i)
        sendBuffer_.emplace_back(parameterName[i], parameterValue[i]);
    services::AnalyticsService::LogEvent(parameterValue[0], sendBuffer_);
}

// Without a name nothing is sent; a missing value is sent as empty text.
void TrackerController::SendUserProperty(const std::optional<std::string>& name,
                                         const std::optional<std::string>& value) {
    if (!name) return;
    services::AnalyticsService::SetUserProperty(*name, value.value_or(""));
}

void TrackerController::RegisterType(engine::TypeRegistry& registry) {
    registry.add<TrackerController>("TrackerController")
        .field("propertyInfo", &TrackerController::propertyInfo)
        .field("parameterName", &TrackerController::parameterName)
        .field("parameterValue", &TrackerController::parameterValue)
        .field("stringCache", &TrackerController::stringCache)
        .field("firebaseIsReady", &TrackerController::firebaseIsReady)
        .field("_null", &TrackerController::_null);
}
