#pragma once
/// Selectors of "expect" and "until": an object whose every entry must hold.
///   "scene": NAME                      the scene loaded last
///   "Type.field": VALUE                that field of the first live Type
///   "@Type.field.active": BOOL         whether the referenced object is shown
///   "path/of/object.active": BOOL      likewise by path
///   "text:TARGET": "..."               the text of the label at TARGET
///   "pref:KEY": VALUE                  the stored value, null when absent

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace engine {

struct SelectorMismatch {
    std::string selector;
    std::string expected;
    std::string found;
};

/// The first entry that does not hold, or nullopt when all hold.
std::optional<SelectorMismatch> CheckSelectors(const nlohmann::json& selectors);

/// Equality as scripts mean it: numbers within a small tolerance, the rest exactly.
bool ValuesMatch(const nlohmann::json& expected, const nlohmann::json& found);

}  // namespace engine
