#pragma once
/// The judgement of one Draw stroke when the finger is lifted.

#include <cstdint>

namespace levelflow {

enum class StrokeVerdict { Solved, TryAgain };

/// Solved when the stroke's entries into point triggers reach the number of points, no wall
/// was touched and the level is not already won; otherwise the counts start over.
constexpr StrokeVerdict JudgeStroke(int32_t entries, int32_t points, bool touchedWall,
                                    bool alreadyWon) {
    return entries >= points && !touchedWall && !alreadyWon ? StrokeVerdict::Solved
                                                            : StrokeVerdict::TryAgain;
}

}  // namespace levelflow
