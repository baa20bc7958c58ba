#pragma once
/// Internal to the input module: the queue between event sources and the frame's state.

#include <string>

#include "engine/core/math.h"
#include "engine/input/key_code.h"
#include "engine/input/pointer_phase.h"

namespace engine::input_detail {

enum class PointerSource { Mouse, Touch };

/// Queues a primary-pointer event from a given source.
void QueuePointer(PointerPhase phase, Vector2 position, PointerSource source);
void QueueKey(KeyCode key, bool down);
void QueueText(std::string text);

}  // namespace engine::input_detail
