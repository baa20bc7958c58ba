#include "modes/draw/failed_stroke.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/tween.h"
#include "engine/core/world.h"
#include "engine/render/line_renderer.h"

namespace {

/// Swings per second: quick enough to read as a head shake rather than a wobble.
constexpr int kShakeVibrato = 28;

}  // namespace

void FailedStroke::ShowMark(const engine::LineRenderer& line,
                            const std::vector<engine::Vector2>& outline, float fadeAt) {
    engine::GameObject* object = engine::World::Get().CreateGameObject("Mark", &gameObject());
    auto* ring = object->AddComponent<engine::LineRenderer>();
    ring->useWorldSpace = false;
    ring->loop = false;
    ring->startWidth = ring->endWidth = line.startWidth * markWidthShare;
    ring->sortingOrder = line.sortingOrder + 1;
    // It glows up from clear to bright while the line shakes, settles on berry, then fades.
    ring->startColor = ring->endColor = engine::Color(markColor.r, markColor.g, markColor.b, 0);
    std::vector<engine::Vector3> points;
    for (engine::Vector2 p : outline) points.emplace_back(p);
    ring->SetPositions(points);
    for (engine::Color* c : {&ring->startColor, &ring->endColor}) {
        engine::Tween::DOColor(*ring, *c, markColor, shakeSeconds);
        engine::Tween::DOColor(*ring, *c, flashColor, holdSeconds).SetDelay(shakeSeconds);
        engine::Tween::DOFade(*ring, *c, 0, fadeSeconds).SetDelay(fadeAt);
    }
}

void FailedStroke::PlayMarked(const std::vector<engine::Vector2>& mark) {
    auto* line = gameObject().GetComponent<engine::LineRenderer>();
    if (!line) {
        engine::Destroy(&gameObject());
        return;
    }
    // The shake moves the object, so the points must follow it; the object sits at the
    // origin, so the same numbers stay where the finger drew them.
    line->useWorldSpace = false;
    const float fadeAt = shakeSeconds + holdSeconds;
    engine::Tween::DOColor(*line, line->startColor, flashColor, flashSeconds);
    engine::Tween::DOColor(*line, line->endColor, flashColor, flashSeconds);
    engine::Tween::DOShakePosition(transform(), shakeSeconds,
                                   engine::Vector3(shakeStrength, shakeStrength / 3, 0),
                                   kShakeVibrato, 30);
    if (mark.size() >= 2) ShowMark(*line, mark, fadeAt);
    engine::Tween::DOFade(*line, line->endColor, 0, fadeSeconds).SetDelay(fadeAt);
    engine::Ref<FailedStroke> self(this);
    engine::Tween::DOFade(*line, line->startColor, 0, fadeSeconds)
        .SetDelay(fadeAt)
        .OnComplete([self] {
            if (!self) return;
            self->finished_ = true;
            engine::Destroy(&self->gameObject());
        });
}
