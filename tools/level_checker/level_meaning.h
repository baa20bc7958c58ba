#pragma once
/// Checks that guard what a level means rather than how it is built: its pictures keep to the
/// game's palette, they fit the picture budget once decoded, the kit's pictures keep the kit's
/// one scale (kit_scale.h), and every character or thing its quest names is in the picture.
/// The palette is written by tools/content/kit/palette.py into
/// content/art/kit/palette.json; the mentions lists, by tools/content/build_levels.py from each
/// level source's `mentions` into content/mentions/<Dir>/LevelN.json: {"dad": ["Dad"], "keys":
/// ["Items/KeyGold", ...]}, each word of the English quest with the objects that show it (paths
/// from the level's root, read as GameObject::Find reads them: "Dad" the first of that name,
/// "Dad[1]" the second).

#include <cstddef>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "tools/level_checker/kit_scale.h"

namespace engine {
class GameObject;
}

namespace levelcheck {

/// What the pictures of one level may take once decoded (width x height x 4 bytes each, as
/// their headers claim), so that a level and the next one decoded ahead stay within the decode
/// ahead's 32 MiB and the game's memory goals as levels grow. The largest level today takes
/// 15.6 MiB (Circle 3); 20 MiB leaves it a quarter of headroom.
inline constexpr size_t kPictureBudgetBytes = size_t{20} << 20;

/// Every colour an SVG's text writes (fill, stroke, stop-color, flood-color, lighting-color and
/// color, as attributes or in a style), each once, in the order first written; "none",
/// "transparent", "currentColor", "inherit" and paint servers (url(...)) are not colours.
std::vector<std::string> ColoursIn(std::string_view svg);

/// A written colour as "#RRGGBB" ("#abc" and "#AABBCC" alike; a few CSS names); "" when it is
/// no colour this can read (rgb(), an unknown name), which the palette rule refuses too.
std::string CanonicalColour(std::string_view written);

/// Where a mentioned word is shown: object paths from the level's root.
using Mentions = std::map<std::string, std::vector<std::string>>;

/// Breaches of a mentions list against its quest and the built level: a word the English
/// quest does not say, a word with no object, an object path the level lacks.
std::vector<std::string> CheckMentions(const std::string& quest, const Mentions& mentions,
                                       engine::GameObject& level);

/// The mentioned words none of whose objects is in the picture of a level opened in the game
/// scene (the object and everything above it active, and it or one of its parts drawing a
/// picture): the modes show and hide parts as a level opens, so only the opened level tells.
/// A word whose objects are all missing is left to CheckMentions.
std::vector<std::string> MentionsNotShown(const Mentions& mentions, engine::GameObject& level);

class MeaningCheck {
  public:
    /// Reads the palette, the kit's inventory and the English string table of `contentDir`.
    explicit MeaningCheck(std::string contentDir);

    /// What keeps the whole check from running (an unreadable palette): one line each.
    const std::vector<std::string>& problems() const { return problems_; }

    /// Every breach of the template `file` ("Levels/Level20.json", with its text), built as
    /// `level`: palette, picture budget, the kit's scale, mentions.
    std::vector<std::string> Check(const std::string& file, std::string_view templateText,
                                   engine::GameObject& level) const;

    /// The breaches of the level `name` ("Levels/Level20") opened in the game scene: who its
    /// quest names and the picture lacks.
    std::vector<std::string> CheckOpened(const std::string& name, engine::GameObject& level) const;

  private:
    /// The mentions list of the level `name`, or the breach that keeps it from being read.
    bool ReadMentions(const std::string& name, Mentions& out, std::string& breach) const;

    std::string content_;
    std::set<std::string> palette_;
    KitPictures kit_;
    std::map<std::string, std::string> quests_;
    std::vector<std::string> problems_;
};

}  // namespace levelcheck
