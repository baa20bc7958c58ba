#pragma once
/// Line breaking for interface texts. Latin words break at spaces; Chinese, Japanese and
/// Korean characters may break between any two of them; a word wider than the line is cut
/// between characters. Pure: the width of a piece of text comes from `measure`.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct TextLine {
    std::string text;
    int width = 0;
};

/// Measured width in pixels of a UTF-8 string.
using MeasureText = std::function<int(std::string_view)>;

/// Lines of `text` no wider than maxWidth (no limit when maxWidth <= 0); "\n" always breaks.
std::vector<TextLine> BreakLines(std::string_view text, int maxWidth, const MeasureText& measure);

/// Decodes UTF-8 into code points (malformed bytes become U+FFFD).
std::vector<char32_t> DecodeUtf8(std::string_view text);

}  // namespace engine
