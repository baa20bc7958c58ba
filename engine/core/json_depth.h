#pragma once
/// The nesting limit for every JSON text the game reads (content, scripts, remote answers,
/// the stored record). Real files nest under 20 deep; code that walks a parsed document
/// (building objects, printing values, comparing) recurses once per level, so a hostile file
/// thousands deep would overflow the stack. Checked on the raw text before parsing.

#include <string>
#include <string_view>

namespace engine {

inline constexpr int kMaxJsonDepth = 200;

/// True when arrays and objects in `text` nest deeper than `limit`. Strings are skipped, with
/// their escapes; anything else malformed is left for the parser to report.
inline bool JsonNestsDeeperThan(std::string_view text, int limit = kMaxJsonDepth) {
    int depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > limit) return true;
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return false;
}

/// The error text for a too-deep document.
inline std::string JsonTooDeepError() {
    return "nested deeper than " + std::to_string(kMaxJsonDepth) + " levels";
}

}  // namespace engine
