#pragma once
/// TEMPORARY: stands in for the in-game controller until the real game scene exists. It only
/// shows the title of the level the player would play next ("Level 3"), so that the boot
/// sequence has somewhere to go. Remove it together with the placeholder "GamePlay" scene.

#include <string>

#include "engine/core/object.h"
#include "engine/core/type_registry.h"
#include "engine/ui/text.h"

class GamePlayPlaceholder : public engine::Component {
  public:
    static constexpr const char* kTypeName = "GamePlayPlaceholder";

    engine::Ref<engine::Text> title;

    void Awake() override;

    /// "Level N" for the main sequence, "<Chapter> N" inside a chapter.
    static std::string LevelTitle();
};
