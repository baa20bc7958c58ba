#pragma once
/// A one-line text entry. A click gives it the focus with its whole text selected, so what is
/// typed first replaces it (and Backspace clears it); after that typing appends and Backspace
/// deletes the last character. Return (or a press elsewhere) ends the edit and calls onEndEdit.
/// Its label and placeholder are separate Text objects it keeps up to date.

#include <string>

#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_event.h"

namespace engine {

class InputField : public Selectable {
  public:
    std::string text;
    /// Most characters (code points) kept; 0 for no limit.
    int characterLimit = 0;
    /// The label showing `text`.
    Ref<Text> textComponent;
    /// Shown only while `text` is empty.
    Ref<Graphic> placeholder;
    /// Bindings of one-argument operations without an argument receive the text.
    UiEvent onValueChanged{"InputField.onValueChanged", true};
    UiEvent onEndEdit{"InputField.onEndEdit", true};

    bool isFocused() const;
    void ActivateInputField();
    void DeactivateInputField();

    void OnPointerClick() override;
    void LateUpdate() override;
    void OnDisable() override;

    /// Applies this frame's typing (called by the event system while focused).
    void ProcessTyping();
    /// Ends the edit: onEndEdit with the text (called by the event system on focus loss).
    void EndEdit();

  protected:
    Color StateColor() const override;

  private:
    void Append(const std::string& typed);
    /// The text is selected as a whole: the next edit replaces it.
    bool selectedAll_ = false;
    void RefreshLabel();
};

}  // namespace engine
