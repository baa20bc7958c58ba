#include "services/social_service.h"

#include "engine/core/journal.h"
#include "services/main_thread.h"

namespace services {
namespace {
bool g_initialized = false;
// Bumped by ResetRun so that a completion posted in an earlier run does not leak into this one.
int g_run = 0;
}  // namespace

bool SocialService::IsInitialized() {
    return g_initialized;
}

void SocialService::Init(std::function<void()> onInitComplete) {
    engine::Journal::Write("social", {{"type", "init"}});
    const int run = g_run;
    MainThread::Post([run, done = std::move(onInitComplete)] {
        if (run != g_run) return;
        g_initialized = true;
        if (done) done();
    });
}

void SocialService::ActivateApp() {
    engine::Journal::Write("social", {{"type", "activate"}});
}

void SocialService::LogAppEvent(const std::string& name) {
    engine::Journal::Write("social", {{"type", "event"}, {"name", name}});
}

void SocialService::ResetRun() {
    g_initialized = false;
    ++g_run;
}

}  // namespace services
