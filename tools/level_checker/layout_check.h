#pragma once
/// The layout check of one shipped level, from the game scene as it is drawn:
///   - nothing that matters (a Draw point, the drag item and its target, a search item, the
///     x-ray answer, the scene's characters and props) lies under the top or bottom band or
///     reaches past the play area;
///   - the slots of a Search level do not cover the scene's art;
///   - the quest fits its band and does not leave one word alone on its last line;
///   - the hidden answer of a Search or X-ray level shows no pixel outside its cover;
///   - the level title and the mode badge stay apart.
/// The quest, the title and the badge are checked at every screen of kScreens.

#include <string>
#include <vector>

#include "tools/level_checker/level_stage.h"

namespace levelcheck {

struct ScreenSize {
    int width, height;
};

/// The phone screens the interface is checked on: the reference one and a tall one.
inline constexpr ScreenSize kScreens[] = {{1080, 1920}, {1080, 2400}};

/// One line per breach, without the level's name; an empty list when the level keeps every rule.
/// With `picturesDir` set, the frame looked at on each screen is also written there as
/// "<folder>_<level>-<width>x<height>.png" (what the check saw, for whoever fixes the level).
std::vector<std::string> CheckLayout(Stage& stage, const LevelId& level,
                                     const std::string& picturesDir = "");

}  // namespace levelcheck
