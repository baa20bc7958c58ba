/*
 * One call flags the animator, if bound, then trades content for win picture.
 */
#include "levelflow/level_control.h"

#include "engine/render/animator.h"
#include "modes/scene_helpers.h"

void LevelControl::CallWin() {
    if (_anim) _anim->SetBool("isWin", true);
    scene::SetShown(_contentObj, false);
    scene::SetShown(_winObj, true);
}
