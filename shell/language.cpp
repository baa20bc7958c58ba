/*
 * Settles the language of the run, sets it on the string tables and then refreshes the keyed
 * texts, which must come second to see the new language. Start only reads the stored choice; Pick,
 * and PickNext through it, also write it.
 */
#include "shell/language.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/device/system_language.h"
#include "engine/prefs/player_prefs.h"
#include "engine/ui/text.h"

std::string GameLanguage::Choose(const std::string& commandLine, const std::string& stored,
                                 const std::string& system) {
    // The first name given decides alone: if it has no table, the later names are not tried.
    for (const std::string* given : {&commandLine, &stored, &system})
        if (!given->empty()) return engine::Strings::Supported(*given);
    return "en";
}

void GameLanguage::Start(const std::string& commandLine) {
    std::string stored = engine::PlayerPrefs::GetString(kStoredKey, "");
    std::string chosen = Choose(commandLine, stored, engine::SystemLanguage());
    engine::Strings::SetLanguage(chosen);
    engine::Text::RefreshKeys();
    engine::Debug::Log("language: " + chosen);
}

void GameLanguage::Pick(const std::string& language) {
    std::string chosen = engine::Strings::Supported(language);
    engine::PlayerPrefs::SetString(kStoredKey, chosen);
    engine::Strings::SetLanguage(chosen);
    engine::Text::RefreshKeys();
}

void GameLanguage::PickNext() {
    const auto& all = engine::Strings::Languages();
    auto at = std::find(all.begin(), all.end(), engine::Strings::Language());
    // With two languages, index 1 gives (1 + 1) % 2 = 0, so the last wraps round to the first. A
    // current language missing from the list also gives 0.
    size_t next = at == all.end() ? 0 : static_cast<size_t>(at - all.begin() + 1) % all.size();
    Pick(all[next]);
}
