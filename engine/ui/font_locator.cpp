/*
 * Picks the default font file by trying three sources in order and stopping at the first that
 * names a readable file: fonts shipped with the content, fontconfig's match for Chinese, then one
 * fixed system path. Each stage reports failure as an empty string, which Exists rejects, so the
 * stages chain without special cases.
 */
#include "engine/ui/font_locator.h"

#include <fstream>

#include "engine/core/content_path.h"

#ifdef HUNCH_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

namespace engine {

namespace {

bool Exists(const std::string& path) {
    return !path.empty() && std::ifstream(path).good();
}

std::string ShippedFont() {
    for (const char* name : {"fonts/default.ttf", "fonts/default.ttc", "fonts/default.otf"}) {
        auto path = ContentPath::Resolve(name);
        if (path && Exists(*path)) return *path;
    }
    return "";
}

std::string FontconfigFont() {
#ifdef HUNCH_HAVE_FONTCONFIG
    if (!FcInit()) return "";
    std::string found;
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(":lang=zh-cn"));
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcChar8* file = nullptr;
    FcLangSet* langs = nullptr;
    // fontconfig returns its best guess even when nothing covers Chinese: check the match.
    if (match && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch &&
        FcPatternGetLangSet(match, FC_LANG, 0, &langs) == FcResultMatch &&
        FcLangSetHasLang(langs, reinterpret_cast<const FcChar8*>("zh-cn")) == FcLangEqual)
        found = reinterpret_cast<const char*>(file);
    // The file pointer refers to memory owned by the match, so the path has to be copied into
    // found before this destroys it.
    if (match) FcPatternDestroy(match);
    FcPatternDestroy(pattern);
    FcFini();  // asked once per run; nothing else here uses fontconfig
    return found;
#else
    // Built without fontconfig, the search goes straight on to the fixed path.
    return "";
#endif
}

}  // namespace

std::string LocateDefaultFont() {
    if (std::string shipped = ShippedFont(); !shipped.empty()) return shipped;
    if (std::string system = FontconfigFont(); Exists(system)) return system;
    const std::string fallback = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
    return Exists(fallback) ? fallback : "";
}

}  // namespace engine
