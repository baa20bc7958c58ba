#pragma once
/// Remembers which in-game popup is open. The in-game popups set it as they open and close;
/// nothing reads it yet, so it does no work of its own.

#include "engine/core/type_registry.h"
#include "shell/game_types.h"
#include "shell/singleton.h"

class EscapeManager : public Singleton<EscapeManager> {
  public:
    static constexpr const char* kTypeName = "EscapeManager";

    CurrentPopup currentPopup = CurrentPopup::GamePlay;

    void ChangeCurrentPopup(CurrentPopup popup) { currentPopup = popup; }
};
