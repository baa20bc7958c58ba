/*
 * Binds string names to the members of the interface components, so that their fields and
 * operations can be reached by name. Three helpers split the work into layout, graphics and
 * controls, and registerUiTypes runs them on one registry. Within a group a base type is added
 * before the types that inherit from it. The strings are separate from the C++ names, so renaming
 * a member leaves them unchanged, while changing a string changes the name that content must use.
 */
#include "engine/ui/register_ui_types.h"

#include "engine/render/render_codecs.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace engine {

namespace {

void registerLayout(TypeRegistry& r) {
    r.add<Canvas>("Canvas").field("sortingOrder", &Canvas::sortingOrder);
    r.add<CanvasScaler>("CanvasScaler")
        .field("uiScaleMode", &CanvasScaler::uiScaleMode)
        .field("scaleFactor", &CanvasScaler::scaleFactor)
        .field("referenceResolution", &CanvasScaler::referenceResolution)
        .field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight);
    // These members are declared in RectLayout, so each pointer has the type of a RectLayout
    // member even though it is spelled through RectTransform.
    r.add<RectTransform>("RectTransform")
        .field("anchorMin", &RectTransform::anchorMin)
        .field("anchorMax", &RectTransform::anchorMax)
        .field("pivot", &RectTransform::pivot)
        .field("anchoredPosition", &RectTransform::anchoredPosition)
        .field("sizeDelta", &RectTransform::sizeDelta);
}

void registerGraphics(TypeRegistry& r) {
    // Graphic is abstract, since BuildMesh is pure virtual, so this entry describes shared fields
    // and cannot stand for an object of its own.
    r.add<Graphic>("Graphic")
        .field("color", &Graphic::color)
        .field("raycastTarget", &Graphic::raycastTarget);
    // The member type is the one whose registered name differs from its C++ name here.
    r.add<Image>("Image")
        .inherits("Graphic")
        .field("sprite", &Image::sprite)
        .field("imageType", &Image::type)
        .field("fillMethod", &Image::fillMethod)
        .field("fillOrigin", &Image::fillOrigin)
        .field("fillAmount", &Image::fillAmount)
        .field("fillClockwise", &Image::fillClockwise)
        .field("preserveAspect", &Image::preserveAspect)
        .field("material", &Image::material)
        .op("SetNativeSize", &Image::SetNativeSize);
    // The key and its arguments go through getters and setters, so setting them runs code in Text,
    // while the plain fields are bound directly to members.
    r.add<Text>("Text")
        .inherits("Graphic")
        .field("text", &Text::text)
        .property<std::string>("textKey", &Text::Key, &Text::SetKeyName)
        .property<std::vector<std::string>>("textArgs", &Text::KeyArgs, &Text::SetKeyArgs)
        .field("font", &Text::font)
        .field("fontSize", &Text::fontSize)
        .field("fontStyle", &Text::fontStyle)
        .field("alignment", &Text::alignment)
        .field("horizontalOverflow", &Text::horizontalOverflow)
        .field("verticalOverflow", &Text::verticalOverflow)
        .field("lineSpacing", &Text::lineSpacing)
        .field("resizeTextForBestFit", &Text::resizeTextForBestFit)
        .field("resizeTextMinSize", &Text::resizeTextMinSize)
        .field("resizeTextMaxSize", &Text::resizeTextMaxSize);
}

void registerControls(TypeRegistry& r) {
    // The base StateColor does not use selectedColor; InputField returns it while focused.
    r.add<Selectable>("Selectable")
        .field("interactable", &Selectable::interactable)
        .field("transition", &Selectable::transition)
        .field("targetGraphic", &Selectable::targetGraphic)
        .field("normalColor", &Selectable::normalColor)
        .field("pressedColor", &Selectable::pressedColor)
        .field("selectedColor", &Selectable::selectedColor)
        .field("disabledColor", &Selectable::disabledColor);
    r.add<Button>("Button")
        .inherits("Selectable")
        .field("onClick", &Button::onClick)
        .field("pressSound", &Button::pressSound);
    // The text is bound as a plain member, so writing it by name skips Append: no filtering, no
    // characterLimit and no onValueChanged. The label catches up at the next LateUpdate.
    r.add<InputField>("InputField")
        .inherits("Selectable")
        .field("text", &InputField::text)
        .field("characterLimit", &InputField::characterLimit)
        .field("textComponent", &InputField::textComponent)
        .field("placeholder", &InputField::placeholder)
        .field("onValueChanged", &InputField::onValueChanged)
        .field("onEndEdit", &InputField::onEndEdit)
        .op("ActivateInputField", &InputField::ActivateInputField)
        .op("DeactivateInputField", &InputField::DeactivateInputField);
}

}  // namespace

// No inherits call reaches into another group, so a new derived type belongs in the helper that
// adds its base.
void registerUiTypes(TypeRegistry& r) {
    registerLayout(r);
    registerGraphics(r);
    registerControls(r);
}

}  // namespace engine
