#pragma once
/// Pieces that several modes' rules share (for the rule files only).

#include <cstddef>
#include <initializer_list>

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "modes/mode_host.h"

class LevelManager;

namespace moderules {

inline constexpr size_t kNoPanel = static_cast<size_t>(-1);
/// Entries of the panel list past the four of the modes: the badge of the levels played by
/// taps, the x-ray glass's own badge (Search and X-ray share entry 2 otherwise), and the badge
/// of the paint reveals, which are wiped rather than dragged.
inline constexpr size_t kTapPanel = 4;
inline constexpr size_t kXrayPanel = 5;
inline constexpr size_t kWipePanel = 6;

/// Shows the controls in `mine` and hides the other modes' ones; shows panel `preferred` when
/// the scene has it, else `panel`, and hides the rest.
void ShowModeControls(const ModeControls& controls,
                      std::initializer_list<const engine::Ref<engine::GameObject>*> mine,
                      size_t panel, size_t preferred = kNoPanel);

/// The level's "before" content shown and its "after" content hidden.
void ShowBefore(LevelManager& level);

/// A search or x-ray hint is running on the level being played.
bool GlassHintRunning();

}  // namespace moderules
