/*
 * Passes one registry to each component's own static RegisterType; a further component needs its
 * own call here to be registered.
 */
#include "services/register_services.h"

#include "services/ad_video_overlay.h"
#include "services/ads_manager.h"
#include "services/remote_config_control.h"
#include "services/tracker_controller.h"

void registerServicesTypes(engine::TypeRegistry& registry) {
    AdsManager::RegisterType(registry);
    RemoteConfigControl::RegisterType(registry);
    TrackerController::RegisterType(registry);
    services::AdVideoOverlay::RegisterType(registry);
}
