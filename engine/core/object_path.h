#pragma once
/// Object addresses: names from a root joined by '/'. Siblings may share a name, so a step
/// carries the object's 0-based position among its same-named siblings: "Points/Point" is the
/// first Point, "Points/Point[1]" the second, "Points/Point[2]" the third ("Point" and "Point[0]"
/// are the same object). The first of a name is always written plainly, so an address stays
/// valid while no earlier sibling of the same name comes or goes.
///
/// '[' always opens a position, so names given in content may not hold '[', ']' or '/'; the
/// content loader refuses them. Objects named at run time are written as they are.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;

struct PathStep {
    std::string_view name;
    std::uint64_t index = 0;  // the same range on every build, phones' browsers included
    bool indexed = false;     // whether the step spelt out a position ("Point[0]")
};

class ObjectPath {
  public:
    /// One step ("Point", "Point[2]"); nullopt, with the reason in `error`, when the name is
    /// empty or the position is not a whole number that fits.
    static std::optional<PathStep> ParseStep(std::string_view step, std::string* error = nullptr);
    /// Whether every step of `path` parses ("" is the empty path and parses); when not, `error`
    /// names the path and the faulty step.
    static bool IsWellFormed(std::string_view path, std::string* error = nullptr);
    /// "" when `name` may name an object in content, else why not.
    static std::string CheckName(std::string_view name);

    /// "Point" for position 0, else "Point[k]".
    static std::string Step(std::string_view name, std::uint64_t index);
    /// The object's own step among its live siblings (the scene's roots for a root).
    static std::string StepOf(const GameObject& object);

    /// The live object of `step` among `siblings`; null when there is none.
    static GameObject* FindAmong(const std::vector<std::unique_ptr<GameObject>>& siblings,
                                 const PathStep& step);
    /// The object at `path` below `from` ("" is `from` itself); null when the path is
    /// malformed (see IsWellFormed for why) or leads nowhere.
    static GameObject* FindBelow(const GameObject& from, std::string_view path);
    /// The object at `path` whose first step names one of `roots`.
    static GameObject* FindInRoots(const std::vector<std::unique_ptr<GameObject>>& roots,
                                   std::string_view path);
};

}  // namespace engine
