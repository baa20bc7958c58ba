#pragma once
/// Small null-safe steps on scene objects, because a scene or template may leave an optional
/// reference empty and the game must then go on without it.

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/object.h"

namespace scene {

/// Shows or hides the object when there is one.
inline void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

/// Shows or hides the object of a component when there is one.
template <class T>
void SetShownOf(const engine::Ref<T>& component, bool shown) {
    if (component) component->gameObject().SetActive(shown);
}

inline bool IsShown(const engine::Ref<engine::GameObject>& object) {
    return object && object->activeInHierarchy();
}

/// A line for the debug log about a content problem, naming where it was found.
void LogContentProblem(const std::string& where, const std::string& problem);

}  // namespace scene
