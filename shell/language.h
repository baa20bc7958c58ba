#pragma once
/// Which of the string tables' languages the game speaks. The player's choice from a settings
/// popup is stored and beats the system's language; `--lang` beats both for one run without
/// being stored. Anything that is not a language with a table means English.

#include <string>

class GameLanguage {
  public:
    /// The stored key of the player's choice ("en" or "zh").
    static constexpr const char* kStoredKey = "Language";

    /// The language for a run: the command line's if given, else the stored choice, else the
    /// system's. Each may be a system-style name ("zh_CN.UTF-8"); "" means not given.
    static std::string Choose(const std::string& commandLine, const std::string& stored,
                              const std::string& system);
    /// Applies Choose(commandLine, the stored choice, the system's language).
    static void Start(const std::string& commandLine);
    /// The player's choice: stored, applied, and every shown text looked up again.
    static void Pick(const std::string& language);
    /// Picks the language after the current one (the settings row's button).
    static void PickNext();
};
