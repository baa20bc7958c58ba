#pragma once
/// Open TrueType fonts by file and pixel size (SDL_ttf behind it).
///
/// The default font must show Chinese: a font shipped under content/fonts/ wins (the browser
/// build has no system fonts), else the system's Chinese-capable font from fontconfig, else
/// the WenQuanYi font's usual path.

#include <SDL_ttf.h>

#include <string>

namespace engine {

enum class FontStyle;

class FontLibrary {
  public:
    /// A font of that file ("" the default font; otherwise a content path such as
    /// "fonts/Title.ttf") at that pixel size; null (logged once) when it does not open.
    static TTF_Font* Get(const std::string& font, int pixelSize, FontStyle style);
    /// Full path of the default font, "" when none was found.
    static const std::string& DefaultFontPath();
    /// Closes every font (fonts are reopened on demand).
    static void Clear();
};

}  // namespace engine
