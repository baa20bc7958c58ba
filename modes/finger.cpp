/*
 * Converts the pointer's screen position to a world point and eases held objects towards a target
 * inside the play area.
 */
#include "modes/finger.h"

#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "modes/play_area.h"

namespace finger {

std::optional<engine::Vector2> WorldPoint(const engine::Camera* camera) {
    if (!camera) return std::nullopt;
    const engine::Vector2 screen = engine::Input::mousePosition();
    return camera->ScreenToWorldPoint({screen.x, screen.y, 0}).xy();
}

std::optional<engine::Vector2> WorldPoint(engine::Ref<engine::Camera>& camera) {
    if (!camera) camera = engine::Camera::main();
    return WorldPoint(camera.get());
}

void Follow::Step(engine::Transform& object, engine::Vector2 wanted, float smooth) const {
    heldTo = playarea::Clamp(wanted);
    // Starts from `lastPut`, not from the object's transform: with smooth 0.5, a target at x 4 is
    // approached as 0, 2, 3.
    now = engine::Vector2::Lerp(lastPut, heldTo, smooth);
    object.SetPosition({now.x, now.y, 0});
    lastPut = now;
}

}  // namespace finger
