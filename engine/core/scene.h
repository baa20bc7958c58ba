#pragma once
/// A loaded scene: a named list of root objects. The world keeps one active scene plus the
/// scene of objects kept across loads ("DontDestroyOnLoad").

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/game_object.h"

namespace engine {

class Scene {
  public:
    explicit Scene(std::string name) : name_(std::move(name)) {}
    const std::string& name() const { return name_; }
    const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }
    /// Object by a path of names whose first segment is a root's name.
    GameObject* Find(std::string_view path) const;

  private:
    friend class World;
    friend class GameObject;
    std::string name_;
    std::vector<std::unique_ptr<GameObject>> roots_;
};

}  // namespace engine
