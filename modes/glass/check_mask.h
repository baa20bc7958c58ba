#pragma once
/// The detector of a glass: when the glass's 2D trigger meets an item that can be found and
/// has not been found yet, it marks the item found and tells the level controller.

#include "engine/core/component.h"

namespace engine {
class Collider2D;
}

class CheckMask : public engine::Component {
  public:
    static constexpr const char* kTypeName = "CheckMask";

    void OnTriggerEnter2D(engine::Collider2D& other) override;
};
