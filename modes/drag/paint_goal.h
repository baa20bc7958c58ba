#pragma once
/// The verdict of a wipe level: the level is won once the brushes of a paint reveal have
/// uncovered `share` of its whole target picture, wherever the player wiped. Counting the
/// painted surface itself keeps one quick swipe, or a dab in one corner, from passing for a
/// clean window.

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "modes/drag/paint_quads.h"

class PlayController;

class PaintGoal : public engine::Component {
  public:
    static constexpr const char* kTypeName = "PaintGoal";

    /// The paint reveal whose picture must be wiped clean.
    engine::Ref<PlayController> reveal;
    /// Share of the picture (0-1) that must be uncovered; values outside are held to 0.05-1.
    float share = 0.6f;

    void Start() override;
    void Update() override;

    /// Share of the picture uncovered at the last check.
    float revealed() const { return revealed_; }

  private:
    friend struct OtherModesRegistration;
    float revealed_ = 0;
    bool reported_ = false;
    paint::RevealCounter counter_;  // reads only what each frame's wiping touched
};
