/*
 * Delivers finished work and moves the ads on each frame, and takes all services back to a fresh
 * run on reset.
 */
#include "services/services_system.h"

#include "engine/core/time.h"
#include "services/ad_network.h"
#include "services/fixed_name_channel.h"
#include "services/http_fetch.h"
#include "services/main_thread.h"
#include "services/remote_config_control.h"
#include "services/remote_config_service.h"
#include "services/social_channel.h"
#include "services/social_service.h"
#include "services/worker.h"

namespace services {

void ServicesSystem::BeginFrame() {
    MainThread::RunPending();
    AdNetwork::Tick(engine::Time::unscaledDeltaTime);
}

void ServicesSystem::OnReset() {
    // Cancelling first keeps the wait short. The main-thread queue is cleared only after WaitAll,
    // because a job that is still finishing may post to it.
    CancelHttpFetches();
    Worker::WaitAll();
    ResumeHttpFetches();
    MainThread::Clear();
    AdNetwork::ResetRun();
    RemoteConfigService::ResetRun();
    SocialService::ResetRun();
    SocialChannel::ResetRun();
    FixedNameChannel::ResetRun();
    RemoteValuesApplied() = false;
}

void ServicesSystem::Install() {
    // Built on the first call; later calls pass the same pointer.
    static ServicesSystem* system = new ServicesSystem();  // lives as long as the engine
    engine::Engine::Get().AddSystem(system);
}

}  // namespace services
