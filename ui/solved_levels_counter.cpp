/*
 * Works out a solved-level count from stored progress and hands it to the score effect on the same
 * object, or writes it straight into the label when there is no effect.
 */
#include "ui/solved_levels_counter.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/prefs/player_prefs.h"
#include "engine/ui/text.h"
#include "shell/progress.h"
#include "ui/effect_up_score.h"

int SolvedLevelsCounter::SolvedLevels() {
    const int maxLevel = Progress::MaxLevel(Chapter::Max);
    // A stored 8 gives 7 and a stored 0 gives 0; the saturating add keeps the lowest int from
    // overflowing.
    return std::max(0, engine::SaturatingAdd(maxLevel, -1));
}

void SolvedLevelsCounter::Start() {
    if (!GetComponent<EffectUpScore>()) {
        engine::Debug::LogWarning("SolvedLevelsCounter on " + gameObject().Path() +
                                  ": no EffectUpScore to count with");
        if (auto* text = GetComponent<engine::Text>()) text->text = std::to_string(SolvedLevels());
        return;
    }
    StartCoroutine(CountAfterFirstFrame());
}

// One frame later, so the label's own look has been taken before the pulse starts from it.
engine::Routine SolvedLevelsCounter::CountAfterFirstFrame() {
    co_await engine::NextFrame();
    // Looked up afresh, as the component may have gone during the wait.
    if (auto* effect = GetComponent<EffectUpScore>())
        effect->StartEffect(static_cast<float>(SolvedLevels()));
}
