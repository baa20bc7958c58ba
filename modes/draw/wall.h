#pragma once
/// One of the four walls around a Draw level's points: the drawn line must not touch it.

#include "engine/core/component.h"

class Wall : public engine::Component {
  public:
    static constexpr const char* kTypeName = "Wall";

    void OnTriggerEnter2D(engine::Collider2D& other) override;
};
