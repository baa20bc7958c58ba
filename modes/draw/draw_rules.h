#pragma once
/// Draw: the player draws one line through every point of the level without touching a wall.

#include <cstdint>

namespace drawmode {

enum class StrokeVerdict { Solved, TryAgain };

/// The judgement of one stroke when the finger is lifted: solved when the stroke's entries
/// into point triggers reach the number of points, no wall was touched and the level is not
/// already won; otherwise the counts start over.
constexpr StrokeVerdict JudgeStroke(int32_t entries, int32_t points, bool touchedWall,
                                    bool alreadyWon) {
    return entries >= points && !touchedWall && !alreadyWon ? StrokeVerdict::Solved
                                                            : StrokeVerdict::TryAgain;
}

}  // namespace drawmode
