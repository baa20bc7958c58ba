#pragma once
/// The language control of both settings popups: a press moves the game to the next language
/// that has a string table, stores the choice and shows every text in it at once. The control's
/// own caption holds a string-table key, so it names the language now in use.

#include "engine/core/component.h"

class LanguageButton : public engine::Component {
  public:
    static constexpr const char* kTypeName = "LanguageButton";

    void Next();
};
