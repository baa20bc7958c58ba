#include "modes/delete/hint_object.h"

#include "engine/render/animator.h"
#include "engine/render/sprite_renderer.h"

void HintObject::Start() {
    _anim = GetComponent<engine::Animator>();
    spriteHint = GetComponent<engine::SpriteRenderer>();
}

void HintObject::CallHint() {
    if (_anim) _anim->SetEnabled(true);
}

void HintObject::CancelHint() {
    if (!_anim || !_anim->isActiveAndEnabled()) return;
    // The blink may have stopped half-faded; the picture must come back whole.
    if (spriteHint) spriteHint->color = engine::Color::white();
    _anim->SetEnabled(false);
}
