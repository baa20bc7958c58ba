#pragma once
/// A Draw stroke that failed at release, shown to the player: the line turns berry and shakes
/// for a moment where it was drawn, then fades and removes its object. The drawer hands over
/// the line it gives up and calls Play once; nothing else drives it.

#include "engine/core/component.h"
#include "engine/core/math.h"

class FailedStroke : public engine::Component {
  public:
    static constexpr const char* kTypeName = "FailedStroke";

    /// The palette's berry: the colour the game uses for "not this".
    engine::Color flashColor{0.906f, 0.435f, 0.318f, 1};
    float flashSeconds = 0.08f;
    float shakeSeconds = 0.35f;
    /// How far the line swings sideways (and a third of it up and down), in world units.
    float shakeStrength = 0.18f;
    float fadeSeconds = 0.25f;

    /// Starts the flash, the shake and the fade on the line renderer of this object.
    void Play();
    /// Flashed, shaken and faded: the object is on its way out.
    bool finished() const { return finished_; }

  private:
    bool finished_ = false;
};
