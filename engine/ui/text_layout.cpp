/*
 * Breaks UTF-8 text into lines that fit a pixel width, using a measuring function from the caller.
 * BreakLines splits at line feeds, Units cuts each paragraph into pieces that may be separated,
 * and LineBuilder joins the pieces greedily until one no longer fits. Bytes are grouped by
 * Characters throughout, so a cut falls between its groups and not inside them.
 */
#include "engine/ui/text_layout.h"

namespace engine {

namespace {

// Reads the length from the lead byte's high bits: 0xE4 is 1110 0100, so 3 bytes. Any other byte
// counts as 1, which keeps the loop in Characters moving.
size_t Utf8Length(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead >> 5) == 0x6) return 2;
    if ((lead >> 4) == 0xE) return 3;
    if ((lead >> 3) == 0x1E) return 4;
    return 1;
}

// Splits into code-point-sized pieces, keeping their bytes.
std::vector<std::string_view> Characters(std::string_view text) {
    std::vector<std::string_view> out;
    for (size_t i = 0; i < text.size();) {
        // The minimum stops a sequence cut short at the end from reading past the text.
        size_t n = std::min(Utf8Length(static_cast<unsigned char>(text[i])), text.size() - i);
        out.push_back(text.substr(i, n));
        i += n;
    }
    return out;
}

bool BreaksAnywhere(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF);
}

// Pieces between which a line may break: single CJK characters, words, and runs of spaces.
std::vector<std::string> Units(std::string_view paragraph) {
    // "go 中a" gives "go", " ", "中" and "a". Each space is a unit of its own, which
    // LineBuilder::Add relies on when it compares a unit with " ".
    std::vector<std::string> units;
    std::string word;
    auto flush = [&] {
        if (!word.empty()) units.push_back(std::move(word));
        word.clear();
    };
    for (std::string_view ch : Characters(paragraph)) {
        char32_t c = DecodeUtf8(ch).front();
        if (c == ' ' || BreaksAnywhere(c)) {
            flush();
            units.emplace_back(ch);
        } else {
            word += ch;
        }
    }
    flush();
    return units;
}

void TrimTrailingSpaces(std::string& s) {
    while (!s.empty() && s.back() == ' ') s.pop_back();
}

class LineBuilder {
  public:
    LineBuilder(int maxWidth, const MeasureText& measure) : max_(maxWidth), measure_(measure) {}

    void Add(const std::string& unit) {
        if (Fits(current_ + unit)) {
            current_ += unit;
        } else if (unit == " ") {
            Finish();  // a space at the break vanishes
        } else if (!current_.empty() && Fits(unit)) {
            Finish();
            current_ = unit;
        } else {
            // Too wide even for an empty line, so it is cut by characters, starting in the room
            // left on the current line. At width 5 with one pixel per letter, "ab cdefgh" becomes
            // "ab cd" and "efgh".
            for (std::string_view ch : Characters(unit)) AddCharacter(std::string(ch));
        }
    }
    void Finish() {
        // Trimmed before measuring, so trailing spaces do not shift centred or right-aligned
        // lines.
        TrimTrailingSpaces(current_);
        lines_.push_back({current_, measure_(current_)});
        current_.clear();
    }
    std::vector<TextLine> Take() { return std::move(lines_); }

  private:
    bool Fits(const std::string& s) const { return max_ <= 0 || measure_(s) <= max_; }
    void AddCharacter(const std::string& ch) {
        if (!current_.empty() && !Fits(current_ + ch)) Finish();
        current_ += ch;  // a character wider than the line still takes a line of its own
    }
    int max_;
    // Held by reference, so the function has to outlive the builder.
    const MeasureText& measure_;
    std::string current_;
    std::vector<TextLine> lines_;
};

}  // namespace

std::vector<char32_t> DecodeUtf8(std::string_view text) {
    std::vector<char32_t> out;
    for (std::string_view ch : Characters(text)) {
        auto lead = static_cast<unsigned char>(ch[0]);
        size_t n = Utf8Length(lead);
        if (n != ch.size()) {
            out.push_back(0xFFFD);
            continue;
        }
        // The mask drops the length bits. For E4 B8 AD, 0x7F >> 3 leaves 4, and the two following
        // bytes bring it to 0x138 and then 0x4E2D.
        char32_t c = n == 1 ? lead : lead & (0x7F >> n);
        for (size_t i = 1; i < n; ++i) c = (c << 6) | (static_cast<unsigned char>(ch[i]) & 0x3F);
        out.push_back(c);
    }
    return out;
}

std::vector<TextLine> BreakLines(std::string_view text, int maxWidth, const MeasureText& measure) {
    LineBuilder builder(maxWidth, measure);
    size_t start = 0;
    while (true) {
        size_t end = text.find('\n', start);
        // On the last paragraph end is npos, and substr shortens the oversized count to what
        // remains.
        std::string_view paragraph = text.substr(start, end - start);
        for (const std::string& unit : Units(paragraph)) builder.Add(unit);
        // Runs for empty paragraphs too, so "a\n\nb" gives three lines and empty text gives one.
        builder.Finish();
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return builder.Take();
}

}  // namespace engine
