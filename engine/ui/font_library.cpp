/*
 * Opens TrueType faces on demand and keeps them for reuse by resolved path, pixel size and style.
 * Get starts SDL_ttf when needed, resolves the path and looks in the map before touching the file;
 * a failed open is not stored, so a later call tries again. The map owns the fonts and callers
 * only borrow them until Clear closes them.
 */
#include "engine/ui/font_library.h"

#include <algorithm>
#include <map>
#include <set>
#include <tuple>

#include "engine/core/content_path.h"
#include "engine/core/log.h"
#include "engine/platform/platform.h"
#include "engine/ui/font_locator.h"
#include "engine/ui/text.h"

namespace engine {

namespace {

// Style belongs in the key because italics and outline are set on the TTF_Font itself: two styles
// sharing one font would change each other's look.
struct FontKey {
    std::string path;
    int size;
    FontStyle style;
    bool operator<(const FontKey& o) const {
        return std::tie(path, size, style) < std::tie(o.path, o.size, o.style);
    }
};

std::map<FontKey, TTF_Font*>& Fonts() {
    static auto* fonts = new std::map<FontKey, TTF_Font*>();  // lives to the end of the process
    return *fonts;
}

// Bold is drawn by dilating the regular outline: the CJK face has no bold cut, and the
// library's synthetic bold closes the counters of letters such as "e" at large sizes.
int StyleFlags(FontStyle style) {
    return style == FontStyle::Italic || style == FontStyle::BoldAndItalic ? TTF_STYLE_ITALIC
                                                                           : TTF_STYLE_NORMAL;
}

bool IsBold(FontStyle style) {
    return style == FontStyle::Bold || style == FontStyle::BoldAndItalic;
}

std::string FullPath(const std::string& font) {
    // An empty result, from either branch, is how Get learns that there is no file to open.
    if (font.empty()) return FontLibrary::DefaultFontPath();
    std::string error;
    auto resolved = ContentPath::Resolve(font, &error);
    return resolved ? *resolved : "";
}

void WarnOnce(const std::string& what) {
    static auto* warned = new std::set<std::string>();  // lives to the end of the process
    if (warned->insert(what).second) Debug::LogWarning(what);
}

}  // namespace

TTF_Font* FontLibrary::Get(const std::string& font, int pixelSize, FontStyle style) {
    if (pixelSize <= 0) return nullptr;
    // Asking TTF_WasInit first matters because TTF_Init counts its calls, and Get runs often.
    if (!TTF_WasInit() && TTF_Init() != 0) {
        WarnOnce(std::string("TTF_Init failed: ") + TTF_GetError());
        return nullptr;
    }
    std::string path = FullPath(font);
    if (path.empty()) {
        WarnOnce("no font file for '" + font + "'");
        return nullptr;
    }
    FontKey key{path, pixelSize, style};
    auto& fonts = Fonts();
    if (auto it = fonts.find(key); it != fonts.end()) return it->second;
    platform::TimedSpan span("open font " + std::to_string(pixelSize));
    TTF_Font* opened = TTF_OpenFontIndex(path.c_str(), pixelSize, 0);
    if (!opened) {
        WarnOnce("cannot open font " + path + ": " + TTF_GetError());
        return nullptr;
    }
    TTF_SetFontStyle(opened, StyleFlags(style));
    // Outline width grows with size but never falls to zero: 14 px gives 14 / 30 = 0, raised to 1;
    // 90 px gives 3.
    if (IsBold(style)) TTF_SetFontOutline(opened, std::max(1, pixelSize / 30));
    fonts[key] = opened;
    return opened;
}

const std::string& FontLibrary::DefaultFontPath() {
    // The search runs once, on the first call, and its answer is kept even when empty.
    static const std::string path = LocateDefaultFont();
    return path;
}

void FontLibrary::Clear() {
    if (!TTF_WasInit()) return;
    // Pointers handed out earlier dangle from here on, so callers must ask Get again.
    for (auto& [key, font] : Fonts()) TTF_CloseFont(font);
    Fonts().clear();
}

}  // namespace engine
