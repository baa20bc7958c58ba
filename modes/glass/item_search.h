#pragma once
/// Marks an object that a glass can find (with the tag "ObjectSearch" and a 2D collider).
/// `done` is set when it is found, so that it reports only once.

#include "engine/core/component.h"

class ItemSearch : public engine::Component {
  public:
    static constexpr const char* kTypeName = "ItemSearch";

    bool done = false;
};
