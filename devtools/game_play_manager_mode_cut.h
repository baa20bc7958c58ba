#pragma once
/// A marker component some scenes carry; it has no fields and does nothing.

#include "engine/core/component.h"

class GamePlayManagerModeCut : public engine::Component {
  public:
    static constexpr const char* kTypeName = "GamePlayManagerModeCut";
};
