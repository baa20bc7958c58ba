#pragma once
/// A score label that counts up to a new value over `timeEffect` physics steps while it pulses:
/// it grows by `addSizeFont` points and turns `colorEffect` over the first half, holds for one
/// step, shrinks back over the second half, and ends on the exact value with its first look.
/// Steps are physics steps, so the count takes the same time at any frame rate.

#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine {
class Text;
}

class EffectUpScore : public engine::Component {
  public:
    static constexpr const char* kTypeName = "EffectUpScore";

    int32_t timeEffect = 10;

  private:
    int32_t runTime = 0;
    int32_t timeHalfEffect = 5;

  public:
    engine::Color colorEffect{1, 235.0f / 255.0f, 4.0f / 255.0f, 1};
    int32_t addSizeFont = 5;

  private:
    engine::Ref<engine::Text> myText;
    bool mesEffect = false;
    engine::Color oldColor = engine::Color::white();
    float oldSize = 20;
    float stepScore = 0;
    engine::Color stepColor = engine::Color::white();
    float stepSize = 0;
    bool runUp = true;
    float scoreNew = 0;
    float scoreRun = 0;

  public:
    void Start() override;
    void FixedUpdate() override;

    /// Counts from 0 to `score`.
    void StartEffect(float score);
    /// Counts from `currentScore` to `score`.
    void StartEffect(float score, float currentScore);

    bool running() const { return mesEffect; }

  private:
    friend struct GameUiRegistration;
    void TakeLook();
    void Begin();
    void Step();
    void Finish();
    void ShowNumber(float value);
    void Pulse(float direction);

    bool lookTaken_ = false;
};
