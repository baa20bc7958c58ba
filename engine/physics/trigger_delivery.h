#pragma once
/// Hands trigger entries to the game's components.

#include <vector>

#include "engine/physics/trigger_tracker.h"

namespace engine {

/// For each entry whose colliders both still take part: every active component of a's object
/// gets OnTriggerEnter2D(b), then every active component of b's object gets
/// OnTriggerEnter2D(a). Callbacks may activate, deactivate, destroy or move anything.
void DeliverTriggerEntries(const std::vector<TriggerTracker::Entry>& entries);

}  // namespace engine
