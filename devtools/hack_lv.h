#pragma once
/// A second level-jump panel for testers: type a level number and jump to it, or step on to
/// the next level. It always moves the main sequence, also while a chapter is being played.

#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class InputField;
}

class Hack_LV : public engine::Component {
  public:
    static constexpr const char* kTypeName = "Hack_LV";

    engine::Ref<engine::InputField> txt;
    int32_t lv = 0;  // the number read last from txt

    /// Reads txt and jumps to that level when it is one of the main sequence.
    void btn();
    /// After a valid number was read: jumps to the level after the one being played.
    void Next1lv();
};
