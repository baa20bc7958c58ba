/*
 * Switches the coin on and moves it with tweens from wherever it stands, then hides it on arrival.
 * A flight through a middle point starts its second tween from the completion of the first, so
 * only the last leg hides the coin.
 */
#include "ui/effect_coin.h"

#include "engine/core/game_object.h"
#include "engine/core/tween.h"

namespace {

/// Hides the coin when it arrives; a coin destroyed on the way takes its tween with it.
void HideWhenDone(engine::Tweener tween, engine::GameObject& coin) {
    engine::Ref<engine::GameObject> object(coin);
    tween.OnComplete([object] {
        if (object) object->SetActive(false);
    });
}

}  // namespace

void EffectCoin::SetUp(engine::Vector3 posEnd) {
    gameObject().SetActive(true);
    HideWhenDone(engine::Tween::DOMove(transform(), posEnd, kDirectSeconds), gameObject());
}

void EffectCoin::SetUp(engine::Vector3 posMid, engine::Vector3 posEnd) {
    gameObject().SetActive(true);
    engine::Ref<engine::GameObject> object(gameObject());
    // posEnd is captured by value, because the callback runs after SetUp has returned.
    engine::Tween::DOMove(transform(), posMid, kToMiddleSeconds).OnComplete([object, posEnd] {
        if (!object) return;
        HideWhenDone(engine::Tween::DOMove(object->transform(), posEnd, kToEndSeconds), *object);
    });
}

void EffectCoin::SetUpInGame(engine::Vector3 posMid, engine::Vector3 posEnd) {
    SetUp(posMid, posEnd);
}
