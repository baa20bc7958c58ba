#include "levelflow/level_control.h"

#include "engine/render/animator.h"
#include "levelflow/scene_helpers.h"

void LevelControl::CallWin() {
    if (_anim) _anim->SetBool("isWin", true);
    levelflow::SetShown(_contentObj, false);
    levelflow::SetShown(_winObj, true);
}
