#pragma once
/// Counts the player's solved levels of the main sequence up on the score label of its object
/// (an EffectUpScore) when the object first shows, so the menu greets the player with their
/// progress. The highest level ever won is one less than the stored "MaxLevel".

#include "engine/core/component.h"
#include "engine/core/routine.h"

class SolvedLevelsCounter : public engine::Component {
  public:
    static constexpr const char* kTypeName = "SolvedLevelsCounter";

    void Start() override;

    /// The furthest main level won (0 before any win).
    static int SolvedLevels();

  private:
    engine::Routine CountAfterFirstFrame();
};
