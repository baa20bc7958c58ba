#pragma once
/// A label: UTF-8 text drawn with a TrueType font inside its layout rectangle.
///
/// fontSize is in canvas units; the text is rasterised at fontSize x the canvas scale in
/// screen pixels, so it stays sharp on any screen, and the element's own scale (a popup
/// growing in) stretches that picture rather than rasterising every step.

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/field_codec.h"
#include "engine/ui/graphic.h"

namespace engine {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};
enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };
enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

template <>
struct EnumTraits<TextAnchor> {
    static constexpr std::array<std::string_view, 9> names{
        "UpperLeft",   "UpperCenter", "UpperRight",  "MiddleLeft", "MiddleCenter",
        "MiddleRight", "LowerLeft",   "LowerCenter", "LowerRight"};
};
template <>
struct EnumTraits<HorizontalWrapMode> {
    static constexpr std::array<std::string_view, 2> names{"Wrap", "Overflow"};
};
template <>
struct EnumTraits<VerticalWrapMode> {
    static constexpr std::array<std::string_view, 2> names{"Truncate", "Overflow"};
};
template <>
struct EnumTraits<FontStyle> {
    static constexpr std::array<std::string_view, 4> names{"Normal", "Bold", "Italic",
                                                           "BoldAndItalic"};
};

/// What a text looks like in pixels: its lines and the rasterised block.
struct TextRender {
    std::shared_ptr<const struct TextBlock> block;  // null when there is nothing to draw
    int pixelSize = 0;                              // the font size used, in screen pixels
    int lineCount = 0;
};

class Text : public Graphic {
  public:
    Text() { color = Color(0.196f, 0.196f, 0.196f, 1); }

    std::string text;
    /// A key of the string tables (engine/core/strings.h) and the values put in its "{0}",
    /// "{1}", ...: `text` is looked up as the key is set, and again by RefreshKeys after the
    /// language changes. Empty: `text` is whatever was written to it.
    void SetKey(std::string key, std::vector<std::string> args = {});
    const std::string& Key() const { return key_; }
    const std::vector<std::string>& KeyArgs() const { return keyArgs_; }
    void SetKeyName(const std::string& key) { SetKey(key, keyArgs_); }
    void SetKeyArgs(const std::vector<std::string>& args) { SetKey(key_, args); }
    /// Looks every live text with a key up again (after the language changed).
    static void RefreshKeys();
    /// Content path of a font file; empty uses the default Chinese-capable font.
    std::string font;
    int fontSize = 14;
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    /// Truncate drops the lines below the rectangle (the first line always shows).
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    float lineSpacing = 1;
    /// Shrinks (or grows) the font between the two sizes to the largest that fits.
    bool resizeTextForBestFit = false;
    int resizeTextMinSize = 10;
    int resizeTextMaxSize = 40;

    /// Lays the text out for a rectangle of `rect` canvas units at `canvasScale` pixels each.
    TextRender Render(const Rect& rect, float canvasScale) const;
    UiMesh BuildMesh(const UiPlacement& placement) const override;

  private:
    std::string RenderKey(const Rect& rect, float canvasScale) const;
    TextRender Layout(const Rect& rect, float canvasScale) const;
    std::string key_;
    std::vector<std::string> keyArgs_;
    mutable std::string renderKey_;
    mutable TextRender rendered_;
};

}  // namespace engine
