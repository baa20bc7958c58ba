#pragma once
/// The level controller: the root of every level template carries one. It is the template's
/// contract with the game: the level's mode and every reference that mode needs, all set in
/// the template. It hands each moment of the level to its mode's rules (modes/mode_rules.h):
/// the first frame (preparing the level), the finger's release (judging a stroke), a found
/// item, the hint. Every mode reports success through ShowSuccess, which stages the win.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/transform.h"
#include "shell/game_types.h"
#include "shell/singleton.h"

namespace engine {
class Animator;
class SpriteRenderer;
}  // namespace engine

class ModeRules;

class LevelManager : public Singleton<LevelManager> {
  public:
    static constexpr const char* kTypeName = "LevelManager";

    GameMode mode = GameMode::Draw;
    TypeEmoji typeEmoji = TypeEmoji::Tym;
    engine::Ref<engine::Transform> iconSuccess;
    engine::Ref<engine::Transform> posEmoji;
    engine::Ref<engine::Animator> anim;
    std::string textQuest;
    engine::Ref<engine::GameObject> first;
    engine::Ref<engine::GameObject> success;

    // Draw.
    engine::Ref<engine::Transform> hint;        // its children mark the path's points, in order
    engine::Ref<engine::Transform> hintInstan;  // parent of the point objects
    std::vector<engine::Ref<engine::GameObject>> listHint;
    std::vector<engine::Ref<engine::Transform>> listWall;  // left, right, bottom, top
    int32_t totalpoint = 0;
    int32_t presentcount = 0;
    bool collisionWall = false;
    bool isWin = false;
    float distance = 3.5f;
    float posX_left = 0;
    float posX_right = 0;
    float posY_bottom = 0;
    float posY_top = 0;
    /// Strokes that moved and failed on this level (taps not counted); only for the nudge
    /// towards the hint, never stored.
    int32_t failedTries = 0;

    // Search.
    std::vector<engine::Ref<engine::GameObject>> listObjectItem;
    std::vector<engine::Ref<engine::GameObject>> listObjectRemove;
    engine::Ref<engine::Transform> Destination;
    std::vector<engine::Ref<engine::Transform>> listDestination;
    int32_t totalItem = 0;
    int32_t countItem = 0;

    // X-ray.
    engine::Ref<engine::GameObject> itemXray;
    std::vector<engine::Ref<engine::GameObject>> listObjectRemove_Xray;
    engine::Ref<engine::Transform> posSuccessXray;

    // Drag.
    engine::Ref<engine::Transform> posSuccessDrag;
    engine::Ref<engine::GameObject> itemDrag;
    bool hideItem = true;
    bool moveOut = false;

    void Start() override;
    void Update() override;

    /// The one entry into success for every mode and script: state, vibration, the mode's
    /// presentation, then the win after the mode's delay.
    void ShowSuccess();
    /// Waits, plays the win sound (and "WinAnimation"), hands the win to the in-game controller.
    engine::Routine Win(float time);
    /// One entry of the drawn line into a point.
    void SuccessPoint();
    /// The drawn line touched a wall.
    void CollisionWall();
    /// An item was found by the search glass, or the x-ray target by the x-ray glass.
    void SuccessItem(engine::Transform& item);
    /// Lifts the object by one unit and tips it outwards while its sprite fades over 0.4 s,
    /// then hides it; an object without a sprite is hidden at once.
    void RemoveObject_XraySearch(engine::GameObject& obj);
    engine::Routine SuccessModeXray();

    void ShowHintDraw();
    void ShowHintSearch();
    void ShowHintXray();
    engine::Routine ShowItemSearch(engine::Ref<engine::SpriteRenderer> sprite);
    engine::Routine ShowItemXray(engine::Ref<engine::SpriteRenderer> sprite);

    /// The rules of this level's mode (or of its tutorial script), picked at the first ask.
    const ModeRules& rules() const;

  private:
    void WinNow();
    void HandOverWin(float timeDelay);

    mutable const ModeRules* rules_ = nullptr;
};
