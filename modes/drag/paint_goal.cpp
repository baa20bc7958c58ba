#include "modes/drag/paint_goal.h"

#include <algorithm>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/render/render_texture.h"
#include "modes/drag/paint_quads.h"
#include "modes/drag/play_controller.h"
#include "modes/level_manager.h"
#include "modes/mode_host.h"

namespace {

// Fine enough that a brush stroke changes the count by many samples, coarse enough to read
// every frame.
constexpr int kSamples = 64;
constexpr float kMinShare = 0.05f;

}  // namespace

void PaintGoal::Start() {
    const std::string where = "PaintGoal '" + gameObject().Path() + "': ";
    if (!reveal) engine::Debug::LogError(where + "needs the PlayController to judge (reveal)");
    if (!(share >= kMinShare && share <= 1)) {
        engine::Debug::LogWarning(where + "share " + std::to_string(share) + " is held to 0.05-1");
        share = std::clamp(share >= kMinShare ? share : kMinShare, kMinShare, 1.0f);
    }
}

// The reveal paints in its own update; a verdict one frame late is invisible to the player.
void PaintGoal::Update() {
    if (reported_ || !reveal || !reveal->revealTexture()) return;
    ModeHost* host = ModeHost::Require("PaintGoal");
    if (!host || host->playState() != GameState::Playing) return;
    const engine::RenderTexture& texture = *reveal->revealTexture();
    const engine::PixelRect& changed = texture.lastChange();
    revealed_ = counter_.Update(texture.view(), kSamples, texture.contentVersion(), changed.x0,
                                changed.y0, changed.x1, changed.y1);
    if (revealed_ < share) return;
    reported_ = true;
    if (LevelManager* level = host->levelInPlay())
        level->ShowSuccess();
    else
        engine::Debug::LogError("PaintGoal '" + gameObject().Path() +
                                "': the picture is revealed but no level is being played");
}
