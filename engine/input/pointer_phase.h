#pragma once
/// What the primary pointer does in one queued event. Header-only on purpose: the script
/// runner names these without linking the input module.

namespace engine {

enum class PointerPhase { Down, Move, Up };

}  // namespace engine
