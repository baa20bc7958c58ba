#pragma once
/// Scenes and level templates from JSON object trees:
///
///   {"name": "Level1", "tag": "Untagged", "active": true,
///    "transform": {"position": [0, 1, 0], "rotation": [0, 0, 0], "scale": [1, 1, 1]},
///    "components": [{"type": "LevelManager", "gameMode": "Draw", "hint": "Hint:Transform"}],
///    "children": [ ... ]}
///
/// A scene file is {"name": SCENE, "children": [root objects]}. Fields that refer to objects
/// hold paths from the file's root ("Walls/Left", "Hint:Transform"); they resolve once the
/// whole tree exists. Any unknown type, field, path or bad value fails the whole load with a
/// message naming the file, the object path and the key; nothing is half-loaded.

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"

namespace engine {

/// A loaded template: its JSON and where it came from.
struct Prefab {
    std::string file;
    nlohmann::json root;
};

class ContentLoader {
  public:
    /// Builds detached objects from a template; "" or the error.
    static std::string BuildPrefab(const Prefab& prefab, std::unique_ptr<GameObject>& out);
    /// Builds detached root objects from a scene file's JSON.
    static std::string BuildScene(const std::string& file, const nlohmann::json& scene,
                                  std::vector<std::unique_ptr<GameObject>>& roots);
    /// Reads and parses a content file.
    static std::shared_ptr<const Prefab> ReadFile(const std::string& relative, std::string* error);
};

/// Templates by resource path ("Levels/Level12" is content/Levels/Level12.json).
class Resources {
  public:
    /// Null (and a log line) when missing or unreadable.
    static std::shared_ptr<const Prefab> Load(const std::string& path);
    static void ClearCache();
};

/// Makes a live copy of a template under parent (a root of the active scene when null), keeping
/// the template's local position. Null, with a log line, when the template does not build.
GameObject* Instantiate(const Prefab& prefab, Transform* parent = nullptr);
/// Loads a scene file now into the world's active scene (used by the frame loop). `read` is the
/// scene's file already read (ContentLoader::ReadFile), else it is read now.
bool LoadSceneNow(const std::string& name, std::string* error,
                  std::shared_ptr<const Prefab> read = nullptr);

}  // namespace engine
