/*
 * Writes content problems to the log as warnings, as "where: problem".
 */
#include "modes/scene_helpers.h"

#include "engine/core/log.h"

namespace scene {

void LogContentProblem(const std::string& where, const std::string& problem) {
    engine::Debug::LogWarning(where + ": " + problem);
}

}  // namespace scene
