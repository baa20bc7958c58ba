#pragma once
/// The language the player's system is set to, as the system names it ("zh_CN.UTF-8",
/// "en-US"); "" when it says nothing. The desktop reads the locale variables in POSIX's order
/// (LC_ALL, then LC_MESSAGES, then LANG; the first one set wins); the browser build asks the
/// browser (navigator.language).

#include <string>

namespace engine {

std::string SystemLanguage();

}  // namespace engine
