#include "modes/draw/failed_stroke.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/tween.h"
#include "engine/render/line_renderer.h"

namespace {

/// Swings per second: quick enough to read as a head shake rather than a wobble.
constexpr int kShakeVibrato = 28;

}  // namespace

void FailedStroke::Play() {
    auto* line = gameObject().GetComponent<engine::LineRenderer>();
    if (!line) {
        engine::Destroy(&gameObject());
        return;
    }
    // The shake moves the object, so the points must follow it; the object sits at the
    // origin, so the same numbers stay where the finger drew them.
    line->useWorldSpace = false;
    engine::Tween::DOColor(*line, line->startColor, flashColor, flashSeconds);
    engine::Tween::DOColor(*line, line->endColor, flashColor, flashSeconds);
    engine::Tween::DOShakePosition(transform(), shakeSeconds,
                                   engine::Vector3(shakeStrength, shakeStrength / 3, 0),
                                   kShakeVibrato, 30);
    engine::Tween::DOFade(*line, line->endColor, 0, fadeSeconds).SetDelay(shakeSeconds);
    engine::Ref<FailedStroke> self(this);
    engine::Tween::DOFade(*line, line->startColor, 0, fadeSeconds)
        .SetDelay(shakeSeconds)
        .OnComplete([self] {
            if (!self) return;
            self->finished_ = true;
            engine::Destroy(&self->gameObject());
        });
}
