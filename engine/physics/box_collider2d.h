#pragma once
/// A rectangle collider centred on the object's origin plus `offset`. Its `bounds()` are the
/// rectangle's exact world extent (no contact skin), as pixel mapping over a sprite needs.

#include "engine/physics/collider2d.h"

namespace engine {

class BoxCollider2D final : public Collider2D {
  public:
    /// Width and height in local units.
    Vector2 size{1, 1};

    void GetGeometry(ColliderGeometry& out) const override;
};

}  // namespace engine
