/*
 * Jumps straight to a typed main level or to the one after the current, ignoring numbers outside
 * the main sequence.
 */
#include "devtools/hack_lv.h"

#include "engine/ui/input_field.h"
#include "levelflow/game_play_manager.h"
#include "levelflow/whole_number.h"
#include "shell/game_manager.h"
#include "shell/progress.h"

namespace {

bool InMainSequence(int32_t level) {
    return level >= 1 && level <= GameManager::Instance()->maxLevel;
}

void PlayMainLevel(int32_t level) {
    Progress::PlayLevel(level);
    GamePlayManager::Instance()->SetupLevel();
}

}  // namespace

void Hack_LV::btn() {
    if (!txt) return;
    std::optional<int32_t> typed = levelflow::ParseWholeNumber(txt->text);
    if (!typed) return;
    // Stored before the range check, so an out-of-range number starts nothing here and also makes
    // Next1lv do nothing.
    lv = *typed;
    if (InMainSequence(lv)) PlayMainLevel(lv);
}

void Hack_LV::Next1lv() {
    if (InMainSequence(lv)) PlayMainLevel(GamePlayManager::Instance()->currentLevel + 1);
}
