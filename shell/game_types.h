#pragma once
/// Enumerations and small records that every subsystem of the game shares. The member names
/// are the text used in content files, preference keys, dumps and analytics, so each enum has
/// a name table indexed by value.

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/core/field_codec.h"

/// How a level is played.
enum class GameMode : int32_t { Draw = 0, Delete = 1, Search = 2, Drag = 3, Xray = 4 };

/// The in-game state of the current level.
enum class GameState : int32_t { Playing = 0, Win = 1, Success = 2 };

/// The four chapters; `Max` stands for the main sequence and never forms a key.
enum class Chapter : int32_t { Cheating = 0, Human = 1, Circle = 2, Around = 3, Max = 4 };

/// The reaction a won level shows.
enum class TypeEmoji : int32_t {
    Tym = 0,
    Socool = 1,
    Moaz = 2,
    Think = 3,
    Cry = 4,
    Haha = 5,
    Angry = 6,
    Woaw = 7,
    Smirked = 8,
    SideSmile = 9,
    Blink = 10,
    Like = 11,
};

/// How a popup panel enters or leaves the screen.
enum class TypePopup : int32_t {
    Scale = 0,
    LeftToRight = 1,
    RightToLeft = 2,
    UpToDown = 3,
    DownToUp = 4,
    LeftToRightDefault = 5,
    RightToLeftDefault = 6,
    UpToDownDefault = 7,
    DownToUpDefault = 8,
};

/// The in-game popup currently open.
enum class CurrentPopup : int32_t { GamePlay = 0, Setting = 1, PopupRate = 2 };

/// One row of the chapter table, indexed by the `Chapter` value.
struct DataChapter {
    Chapter chapter_Name = Chapter::Cheating;
    int32_t level_Unlock = 0;  // shown in the menu's unlock popup
    int32_t maxLevel = 0;      // number of levels, also the highest level number

    static constexpr bool kDescribed = true;
    template <class V>
    static void Describe(V& v) {
        v("chapter_Name", &DataChapter::chapter_Name);
        v("level_Unlock", &DataChapter::level_Unlock);
        v("maxLevel", &DataChapter::maxLevel);
    }
    bool operator==(const DataChapter&) const = default;
};

/// True for the four real chapters (the ones that have keys and resource folders).
constexpr bool IsChapter(Chapter c) {
    return static_cast<int32_t>(c) >= 0 &&
           static_cast<int32_t>(c) < static_cast<int32_t>(Chapter::Max);
}

namespace engine {

template <>
struct EnumTraits<GameMode> {
    static constexpr std::array<std::string_view, 5> names{"Draw", "Delete", "Search", "Drag",
                                                           "Xray"};
};

template <>
struct EnumTraits<GameState> {
    static constexpr std::array<std::string_view, 3> names{"Playing", "Win", "Success"};
};

template <>
struct EnumTraits<Chapter> {
    static constexpr std::array<std::string_view, 5> names{"Cheating", "Human", "Circle", "Around",
                                                           "Max"};
};

template <>
struct EnumTraits<TypeEmoji> {
    static constexpr std::array<std::string_view, 12> names{
        "Tym",   "Socool", "Moaz",    "Think",     "Cry",   "Haha",
        "Angry", "Woaw",   "Smirked", "SideSmile", "Blink", "Like"};
};

template <>
struct EnumTraits<TypePopup> {
    static constexpr std::array<std::string_view, 9> names{
        "Scale",          "LeftToRight",        "RightToLeft",        "UpToDown",
        "DownToUp",       "LeftToRightDefault", "RightToLeftDefault", "UpToDownDefault",
        "DownToUpDefault"};
};

template <>
struct EnumTraits<CurrentPopup> {
    static constexpr std::array<std::string_view, 3> names{"GamePlay", "Setting", "PopupRate"};
};

}  // namespace engine
