#pragma once
/// A marker that tutorial level templates may carry; it has no settings and does nothing.

#include "engine/core/component.h"

class TutorialControl : public engine::Component {
  public:
    static constexpr const char* kTypeName = "TutorialControl";
};
