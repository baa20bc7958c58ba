#include "engine/ui/input_field.h"

#include "engine/input/input.h"
#include "engine/ui/event_system.h"
#include "engine/ui/text_layout.h"

namespace engine {

namespace {

// Continuation bytes have the top bits 10, so a two-byte character such as C3 A9 loses A9 first,
// then C3 ends the loop.
void PopLastCharacter(std::string& s) {
    while (!s.empty()) {
        auto byte = static_cast<unsigned char>(s.back());
        s.pop_back();
        if ((byte & 0xC0) != 0x80) return;  // stop after the lead byte
    }
}

// One line: typed line breaks and other control characters are dropped.
std::string Printable(const std::string& typed) {
    std::string out;
    // Bytes of multi-byte characters are 0x80 or above; the unsigned cast keeps them from
    // comparing as negative.
    for (char c : typed)
        if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F) out += c;
    return out;
}

}  // namespace

bool InputField::isFocused() const {
    return EventSystem::focused() == this;
}

void InputField::ActivateInputField() {
    if (IsInteractable()) EventSystem::SetFocus(this);
}

void InputField::DeactivateInputField() {
    if (isFocused()) EventSystem::SetFocus(nullptr);
}

void InputField::OnPointerClick() {
    // A field that keeps its text between edits would otherwise take nothing more once its
    // limit is reached, and a phone has no way to select the old text first.
    if (!isFocused()) selectedAll_ = true;
    ActivateInputField();
}

void InputField::Append(const std::string& typed) {
    std::string add = Printable(typed);
    if (add.empty()) return;
    std::string before = text;
    if (selectedAll_) text.clear();
    selectedAll_ = false;
    text += add;
    if (characterLimit > 0) {
        while (static_cast<int>(DecodeUtf8(text).size()) > characterLimit) PopLastCharacter(text);
    }
    if (text != before) onValueChanged.Invoke(text);
}

void InputField::ProcessTyping() {
    Append(Input::inputString());
    if (Input::GetKeyDown(KeyCode::Backspace) && !text.empty()) {
        if (selectedAll_)
            text.clear();
        else
            PopLastCharacter(text);
        selectedAll_ = false;
        onValueChanged.Invoke(text);
    }
    if (Input::GetKeyDown(KeyCode::Return)) DeactivateInputField();
}

void InputField::EndEdit() {
    selectedAll_ = false;
    onEndEdit.Invoke(text);
}

void InputField::RefreshLabel() {
    if (Text* label = textComponent.get()) label->text = text;
    if (Graphic* hint = placeholder.get()) hint->SetEnabled(text.empty());
}

void InputField::LateUpdate() {
    Selectable::LateUpdate();
    RefreshLabel();
}

void InputField::OnDisable() {
    DeactivateInputField();
    Selectable::OnDisable();
}

Color InputField::StateColor() const {
    // Focus takes precedence over the pressed colour, but a non-interactable field still shows the
    // disabled one.
    if (interactable && isFocused()) return selectedColor;
    return Selectable::StateColor();
}

}  // namespace engine
