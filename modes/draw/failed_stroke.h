#pragma once
/// A Draw stroke that failed at release, shown to the player: the line turns berry and shakes
/// where it was drawn, stays a moment with the place where it went wrong ringed (a missed or
/// crossed region glows along its edge), then fades and removes its object. The drawer hands
/// over the line it gives up and calls Play once; nothing else drives it.

#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {
class LineRenderer;
}

class FailedStroke : public engine::Component {
  public:
    static constexpr const char* kTypeName = "FailedStroke";

    /// The palette's berry: the colour the game uses for "not this".
    engine::Color flashColor{0.906f, 0.435f, 0.318f, 1};
    float flashSeconds = 0.08f;
    float shakeSeconds = 0.35f;
    /// How far the line swings sideways (and a third of it up and down), in world units.
    float shakeStrength = 0.18f;
    /// How long the shaken line stays before it fades: long enough to see the mark.
    float holdSeconds = 0.3f;
    float fadeSeconds = 0.25f;
    /// The mark's line, against the stroke's width: a glow rather than a second stroke.
    float markWidthShare = 0.6f;
    /// The mark's brightest moment, at the end of the shake, over the plain berry.
    engine::Color markColor{1.0f, 0.72f, 0.42f, 1};

    /// Starts the flash, the shake and the fade on the line renderer of this object.
    void Play() { PlayMarked({}); }
    /// Play, with `mark` (an outline in world units, may be empty) drawn with the line as its
    /// child "Mark": where the stroke went wrong.
    void PlayMarked(const std::vector<engine::Vector2>& mark);
    /// Flashed, shaken and faded: the object is on its way out.
    bool finished() const { return finished_; }

  private:
    void ShowMark(const engine::LineRenderer& line, const std::vector<engine::Vector2>& outline,
                  float fadeAt);

    bool finished_ = false;
};
