#pragma once
/// A coin that flies to a place and disappears there: straight to the end in 0.5 s, or through
/// a middle point (0.6 s) and on to the end (0.4 s). Positions are world positions.

#include "engine/core/component.h"
#include "engine/core/math.h"

class EffectCoin : public engine::Component {
  public:
    static constexpr const char* kTypeName = "EffectCoin";
    static constexpr float kDirectSeconds = 0.5f;
    static constexpr float kToMiddleSeconds = 0.6f;
    static constexpr float kToEndSeconds = 0.4f;

    void SetUp(engine::Vector3 posEnd);
    void SetUp(engine::Vector3 posMid, engine::Vector3 posEnd);
    /// The in-game flight: the same path as SetUp(posMid, posEnd).
    void SetUpInGame(engine::Vector3 posMid, engine::Vector3 posEnd);
};
