/*
 * Ties queued input to the frame counter and clears it on an engine reset.
 */
#include "engine/input/input_system.h"

#include "engine/core/time.h"
#include "engine/input/input.h"

namespace engine {

void InputSystem::BeginFrame() {
    Input::ApplyQueued(Time::frameCount);
}

void InputSystem::OnReset() {
    Input::Reset();
}

}  // namespace engine
