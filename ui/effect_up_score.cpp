#include "ui/effect_up_score.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/text.h"
#include "ui/round_half_even.h"

namespace {

engine::Color Minus(engine::Color a, engine::Color b) {
    return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a};
}
engine::Color Plus(engine::Color a, engine::Color b, float sign) {
    return {a.r + sign * b.r, a.g + sign * b.g, a.b + sign * b.b, a.a + sign * b.a};
}
engine::Color Divided(engine::Color c, float d) {
    return {c.r / d, c.g / d, c.b / d, c.a / d};
}

// Clamped (and a NaN taken as 0) so that a wild step never hands the text a nonsense size.
int RoundedSize(double size) {
    const double rounded = RoundHalfEven(size);
    return std::isfinite(rounded) ? static_cast<int>(std::clamp(rounded, 0.0, 4096.0)) : 0;
}

}  // namespace

void EffectUpScore::Start() {
    TakeLook();
}

// Taken once, on the first frame or at the first StartEffect if that comes earlier, so a count
// started from the same frame's Start of another component still knows the label's look.
void EffectUpScore::TakeLook() {
    if (lookTaken_) return;
    lookTaken_ = true;
    timeHalfEffect = timeEffect / 2;
    myText = GetComponent<engine::Text>();
    if (!myText) {
        engine::Debug::LogWarning("EffectUpScore on " + gameObject().Path() +
                                  ": no Text to count on");
        return;
    }
    oldColor = myText->color;
    oldSize = static_cast<float>(myText->fontSize);
}

void EffectUpScore::StartEffect(float score) {
    TakeLook();
    scoreNew = score;
    stepScore = score / static_cast<float>(std::max(timeEffect, 1));
    scoreRun = 0;
    Begin();
}

void EffectUpScore::StartEffect(float score, float currentScore) {
    TakeLook();
    scoreNew = score;
    stepScore = (score - currentScore) / static_cast<float>(std::max(timeEffect, 1));
    scoreRun = currentScore;
    Begin();
}

void EffectUpScore::Begin() {
    if (timeEffect < 1)
        engine::Debug::LogWarning("EffectUpScore.timeEffect " + std::to_string(timeEffect) +
                                  " is not a number of steps; counting as 1");
    // A half of no steps never uses its per-step change; dividing by 1 keeps it finite.
    const float half = static_cast<float>(std::max(timeHalfEffect, 1));
    stepColor = Divided(Minus(colorEffect, oldColor), half);
    stepSize = static_cast<float>(addSizeFont) / half;
    runTime = 0;
    mesEffect = true;
    runUp = true;
}

void EffectUpScore::FixedUpdate() {
    if (mesEffect) Step();
}

void EffectUpScore::Step() {
    scoreRun += stepScore;
    ShowNumber(scoreRun);
    if (runTime < timeHalfEffect) {
        runTime += 1;
        Pulse(runUp ? 1.0f : -1.0f);
        return;
    }
    if (runUp) {
        runTime = 0;
        runUp = false;
        return;
    }
    Finish();
}

void EffectUpScore::Pulse(float direction) {
    if (!myText) return;
    myText->color = Plus(myText->color, stepColor, direction);
    myText->fontSize = RoundedSize(myText->fontSize + direction * stepSize);
}

void EffectUpScore::Finish() {
    mesEffect = false;
    ShowNumber(scoreNew);
    if (!myText) return;
    myText->color = oldColor;
    myText->fontSize = RoundedSize(oldSize);
}

void EffectUpScore::ShowNumber(float value) {
    if (!myText) return;
    double shown = RoundHalfEven(value);
    if (!std::isfinite(shown)) shown = 0;
    shown = std::clamp(shown, -2147483648.0, 2147483647.0);
    myText->text = std::to_string(static_cast<long long>(shown));
}
