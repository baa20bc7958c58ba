/*
 * Gives scripted tap levels their feedback: shakes, the fail sound and a hint hand. Controls are
 * found by searching the level's buttons for one bound to a given script, operation and id, so the
 * hint follows the same bindings that presses use. TapHint keeps one hand and a shown flag; Show
 * raises the flag, MoveTo obeys it, and both replace the hand through Place.
 */
#include "modes/tutorial/tutorial_feedback.h"

#include "engine/core/content_loader.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/tween.h"
#include "engine/ui/button.h"
#include "modes/tutorial/level1_tutorial.h"
#include "modes/tutorial/level2_tutorial.h"
#include "modes/tutorial/tap_choice.h"
#include "modes/tutorial/tap_order.h"
#include "modes/tutorial/tutorial_control.h"
#include "shell/game_manager.h"

namespace tutorial {

namespace {

constexpr const char* kHintTemplate = "Prefabs/TapHint";
constexpr float kShakeSeconds = 0.35f;
/// Canvas units: a control visibly says "no" without leaving its place.
constexpr float kControlShake = 16.0f;
constexpr int kShakeVibrato = 24;

const engine::GameObject& RootOf(const engine::GameObject& object) {
    const engine::GameObject* at = &object;
    while (at->parent()) at = at->parent();
    return *at;
}

// Matches on the script instance, not its type, so a second script of the same kind is not
// confused with this one. The argument must exist and be an integer before it is read as one; a
// binding without an argument never matches.
bool CallsWith(const engine::Button& button, const engine::Component& script,
               std::string_view operation, int id) {
    for (const auto& binding : button.onClick.bindings)
        if (binding.component.get() == &script && binding.operation == operation &&
            binding.argument && binding.argument->is_number_integer() &&
            binding.argument->get<int>() == id)
            return true;
    return false;
}

void Shake(engine::Transform& t, engine::Vector3 strength) {
    // A shake still running would hand the next one a displaced start to return to.
    engine::Tween::Kill(t, true);
    engine::Tween::DOShakePosition(t, kShakeSeconds, strength, kShakeVibrato, 30);
}

}  // namespace

TapScript* FindTapScript(const engine::GameObject& level) {
    if (auto* rps = level.GetComponentInChildren<Level1_Tutorial>(true)) return rps;
    if (auto* steps = level.GetComponentInChildren<Level2_Tutorial>(true)) return steps;
    if (auto* choice = level.GetComponentInChildren<TapChoice>(true)) return choice;
    if (auto* order = level.GetComponentInChildren<TapOrder>(true)) return order;
    return nullptr;
}

// Wider than FindTapScript: a level carrying only TutorialControl is scripted yet has no tap
// script, so callers must still handle a null from there.
bool IsScripted(const engine::GameObject& level) {
    return FindTapScript(level) || level.GetComponentInChildren<TutorialControl>(true);
}

engine::GameObject* ButtonFor(const engine::Component& script, std::string_view operation, int id) {
    std::vector<engine::Button*> buttons;
    // The search starts at the topmost parent because the script may sit on a part beside its
    // buttons, not above them. If several buttons match, the first one found wins.
    RootOf(script.gameObject()).GetComponentsInChildren<engine::Button>(buttons, true);
    for (engine::Button* button : buttons)
        if (CallsWith(*button, script, operation, id)) return &button->gameObject();
    return nullptr;
}

void RejectPress(engine::GameObject* pressed) {
    if (pressed) Shake(pressed->transform(), engine::Vector3(kControlShake, 0, 0));
    GameManager::Instance()->PlaySoundFail();
}

void Wobble(engine::GameObject& thing, float strength) {
    // Half as much vertically: a strength of 0.4 gives 0.4 across and 0.2 up.
    Shake(thing.transform(), engine::Vector3(strength, strength / 2, 0));
}

void TapHint::Show(const engine::Component& script, std::string_view operation, int id) {
    // Stays set even when Place finds no control, so a later MoveTo can still bring the hand up.
    shown_ = true;
    Place(script, operation, id);
}

void TapHint::MoveTo(const engine::Component& script, std::string_view operation, int id) {
    if (shown_) Place(script, operation, id);
}

void TapHint::Hide() {
    shown_ = false;
    if (hand_) engine::Destroy(hand_.get());
    hand_ = {};
}

void TapHint::Place(const engine::Component& script, std::string_view operation, int id) {
    // The old hand goes before the lookup, so a failed lookup leaves none pointing at the previous
    // control.
    if (hand_) engine::Destroy(hand_.get());
    hand_ = {};
    engine::GameObject* target = ButtonFor(script, operation, id);
    if (!target) {
        engine::Debug::LogWarning("tap hint: no control calls " + std::string(operation) + "(" +
                                  std::to_string(id) + "); nothing to point at");
        return;
    }
    auto prefab = engine::Resources::Load(kHintTemplate);
    if (!prefab) {
        engine::Debug::LogWarning(std::string("tap hint: no template at ") + kHintTemplate);
        return;
    }
    hand_ = engine::Instantiate(*prefab, &target->transform());
}

}  // namespace tutorial
