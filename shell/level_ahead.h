#pragma once
/// The level the game scene opens, decoded ahead while the screens before it show (the boot
/// screen, the menu): which template that is, and how to decode it, are the level flow's to say,
/// and it sits above the shell, so it hands the shell that step when its types are registered.

#include <functional>

#include "shell/game_types.h"

/// Replaces the step that starts decoding the pictures of the level "GamePlay" would open now
/// for a chapter (`Max`: the main sequence). An empty step turns it off.
void SetOpeningLevelPrefetch(std::function<void(Chapter)> prefetch);
/// Runs that step for `chapter`; nothing when none was handed over.
void PrefetchOpeningLevel(Chapter chapter);
