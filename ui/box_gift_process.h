#pragma once
/// A gift box that can put itself away: Hide() switches its own object off (bound to a button
/// or to the end of an animation).

#include "engine/core/component.h"

class BoxGiftProcess : public engine::Component {
  public:
    static constexpr const char* kTypeName = "BoxGiftProcess";

    void Hide();
};
