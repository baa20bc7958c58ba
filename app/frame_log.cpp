/*
 * Times the update and the drawing of each headless frame and writes one JSON line for it. Open
 * makes the offscreen surface, then the file; for every frame Begin stores the start time, the
 * caller's frame runs, and Finish draws and writes. Finish uses the surface and the file without a
 * check, so Open must have succeeded first.
 */
#include "app/frame_log.h"

#include <chrono>

#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/render/headless_display.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_system.h"

namespace {

double NowMs() {
    using namespace std::chrono;
    return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

int LiveParticles() {
    int count = 0;
    for (auto* system : engine::World::Get().FindObjectsOfType<engine::ParticleSystem>())
        count += system->particleCount();
    return count;
}

}  // namespace

FrameLog::FrameLog() = default;

FrameLog::~FrameLog() {
    if (file_) std::fclose(file_);
}

bool FrameLog::Open(const std::string& path, int width, int height, std::string* error) {
    display_ = std::make_unique<engine::HeadlessDisplay>(width, height);
    if (!display_->ok()) {
        if (error) *error = "--frame-log: cannot make a surface to draw the frames into";
        return false;
    }
    file_ = std::fopen(path.c_str(), "w");
    if (!file_ && error) *error = "--frame-log: cannot write '" + path + "'";
    return file_ != nullptr;
}

void FrameLog::Begin() {
    startedAt_ = NowMs();
}

void FrameLog::Finish() {
    double updated = NowMs();
    engine::RenderSystem::Get().RenderFrameTo(*display_);
    // Read before the particles are counted and the line is written, so neither adds to draw_ms.
    double drawn = NowMs();
    std::fprintf(file_, "{\"t\":%.2f,\"update_ms\":%.3f,\"draw_ms\":%.3f,\"particles\":%d}\n",
                 engine::Time::unscaledTime, updated - startedAt_, drawn - updated,
                 LiveParticles());
}
