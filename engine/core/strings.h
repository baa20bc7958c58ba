#pragma once
/// The texts a player reads, one table per language (content/Strings/<lang>.json, one key per
/// text). English is the reference: a language that lacks a key shows the English text, and a
/// key no table has shows itself; either is logged once per key, never thrown.
///
/// "{0}", "{1}", ... in a text are replaced by Format's arguments, so a table can put a number
/// where its language wants it ("LEVEL {0}", "关卡{0}").

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Strings {
  public:
    /// The languages that have a table, English first.
    static const std::vector<std::string>& Languages();
    /// "en" or "zh" for a system language name such as "zh_CN.UTF-8", "zh-Hans-CN" or "en-US";
    /// every language without a table (and "", "C", "POSIX") gives "en".
    static std::string Supported(std::string_view systemName);

    /// Picks the language; an unknown name picks English. Tables are read on first use.
    static void SetLanguage(std::string_view language);
    static const std::string& Language();
    /// Bumped at every change of language, so a shown text knows to look itself up again.
    static int Generation();

    static std::string Get(std::string_view key);
    static std::string Format(std::string_view key, const std::vector<std::string>& args);
    /// True when the English table has the key.
    static bool Has(std::string_view key);
    /// Every key of one language's table, sorted (empty when the table does not load).
    static std::vector<std::string> Keys(std::string_view language);

    /// Forgets the loaded tables and the once-only warnings (tests and content reloads).
    static void Reload();
};

}  // namespace engine
