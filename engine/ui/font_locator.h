#pragma once
/// Finds a font file able to show Chinese (fontconfig on desktops, content/fonts/ anywhere).

#include <string>

namespace engine {

/// Full path of the font to use when a text names none; "" when nothing suitable exists.
std::string LocateDefaultFont();

}  // namespace engine
