#pragma once
/// The contract every level template keeps with the game: the root carries one level
/// controller whose mode has every reference it needs, and the referenced objects carry what
/// the modes look for. Each broken rule is one line naming what to fix.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/content_loader.h"

namespace levelcheck {

struct Report {
    std::vector<std::string> breaches;  // the template does not work as the game expects
    std::vector<std::string> notes;     // it works, but goes against the art direction
};

/// Builds the template (unknown types, fields or paths are breaches) and checks the built tree.
Report CheckTemplate(const engine::Prefab& prefab);

/// Checks a built level object.
Report CheckLevelObject(engine::GameObject& level);

}  // namespace levelcheck
