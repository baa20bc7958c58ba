/*
 * Builds the brush squares of the paint reveal and measures how much of its texture has been
 * uncovered. RevealedShare reads the whole sample grid afresh, while RevealCounter keeps a flag
 * for each sample and a running count, so that Update can reread just the samples under the latest
 * change. Both place their samples by the same formula and use the same alpha threshold, which is
 * what makes their shares agree.
 */
#include "modes/drag/paint_quads.h"

#include <algorithm>

namespace paint {

void BuildQuads(const std::vector<Brush>& brushes, Quads& out) {
    out.vertices.clear();
    out.uv.clear();
    out.triangles.clear();
    for (size_t i = 0; i < brushes.size(); ++i) {
        const float x = brushes[i].position.x, y = brushes[i].position.y, r = brushes[i].radius;
        out.vertices.insert(
            out.vertices.end(),
            {{x - r, y - r, 0}, {x + r, y - r, 0}, {x - r, y + r, 0}, {x + r, y + r, 0}});
        out.uv.insert(out.uv.end(), {{0, 0}, {1, 0}, {0, 1}, {1, 1}});
        // Four vertices a square: brush 2 starts at vertex 8 and gets the triangles (8, 9, 10) and
        // (9, 11, 10).
        const int v = static_cast<int>(4 * i);
        out.triangles.insert(out.triangles.end(), {v, v + 1, v + 2, v + 1, v + 3, v + 2});
    }
}

float RevealedShare(const engine::PixelView& alpha, int samples) {
    if (!alpha.data || alpha.width <= 0 || alpha.height <= 0 || samples <= 0) return 0;
    const int columns = std::min(samples, alpha.width), rows = std::min(samples, alpha.height);
    int revealed = 0;
    for (int j = 0; j < rows; ++j) {
        // The half step puts each sample in the middle of its cell: 4 rows over a height of 10
        // read y = 1, 3, 6 and 8.
        const int y = static_cast<int>((j + 0.5f) * alpha.height / rows);
        for (int i = 0; i < columns; ++i) {
            const int x = static_cast<int>((i + 0.5f) * alpha.width / columns);
            if (alpha.at(x, y).a >= kRevealedAlpha) ++revealed;
        }
    }
    return static_cast<float>(revealed) / static_cast<float>(columns * rows);
}

namespace {

// The samples whose texel positions lie in [from, to), as a range of indices into `at`
// (ascending).
std::pair<int, int> SamplesWithin(const std::vector<int>& at, int from, int to) {
    // With samples at 1, 3, 6 and 8, the span [3, 8) gives indices 1 to 3, end excluded: texels 3
    // and 6. A span between two samples gives equal ends, so nothing is reread.
    const auto first = std::lower_bound(at.begin(), at.end(), from);
    const auto last = std::lower_bound(first, at.end(), to);
    return {static_cast<int>(first - at.begin()), static_cast<int>(last - at.begin())};
}

}  // namespace

void RevealCounter::Recount(const engine::PixelView& alpha, int columnFrom, int columnTo,
                            int rowFrom, int rowTo) {
    for (int j = rowFrom; j < rowTo; ++j)
        for (int i = columnFrom; i < columnTo; ++i) {
            uint8_t& sample = revealed_[static_cast<size_t>(j) * columns_ + i];
            const uint8_t now = alpha.at(x_[i], y_[j]).a >= kRevealedAlpha ? 1 : 0;
            // The step is +1, 0 or -1, so a sample read twice is not counted twice and one that
            // has turned transparent again is taken off.
            count_ += now - sample;
            sample = now;
        }
}

float RevealCounter::Update(const engine::PixelView& alpha, int samples, uint64_t version,
                            int changedX0, int changedY0, int changedX1, int changedY1) {
    if (!alpha.data || alpha.width <= 0 || alpha.height <= 0 || samples <= 0) {
        // Forgetting the grid makes the next usable view start with a full read.
        counted_ = false;
        return 0;
    }
    const int columns = std::min(samples, alpha.width), rows = std::min(samples, alpha.height);
    const bool sameGrid = counted_ && columns == columns_ && rows == rows_ &&
                          alpha.width == width_ && alpha.height == height_;
    if (sameGrid && version == version_) {
        // nothing drawn since
    } else if (sameGrid && version == version_ + 1) {
        const auto [i0, i1] = SamplesWithin(x_, changedX0, changedX1);
        const auto [j0, j1] = SamplesWithin(y_, changedY0, changedY1);
        Recount(alpha, i0, i1, j0, j1);
    } else {
        columns_ = columns, rows_ = rows, width_ = alpha.width, height_ = alpha.height;
        x_.resize(static_cast<size_t>(columns));
        y_.resize(static_cast<size_t>(rows));
        // The same texel centres as RevealedShare reads.
        for (int i = 0; i < columns; ++i)
            x_[i] = static_cast<int>((i + 0.5f) * alpha.width / columns);
        for (int j = 0; j < rows; ++j) y_[j] = static_cast<int>((j + 0.5f) * alpha.height / rows);
        revealed_.assign(static_cast<size_t>(columns) * rows, 0);
        // Recount adds only differences, so the count has to restart together with the flags to
        // stay equal to the number that are set.
        count_ = 0;
        Recount(alpha, 0, columns, 0, rows);
        counted_ = true;
    }
    version_ = version;
    return static_cast<float>(count_) / static_cast<float>(columns_ * rows_);
}

}  // namespace paint
