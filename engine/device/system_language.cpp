/*
 * Returns the first language name the platform offers, unparsed, or an empty string.
 */
#include "engine/device/system_language.h"

#include <cstdlib>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace engine {

std::string SystemLanguage() {
#ifdef __EMSCRIPTEN__
    const char* name = emscripten_run_script_string(
        "(typeof navigator !== 'undefined' && navigator.language) || ''");
    return name ? name : "";
#else
    // A variable set to nothing counts as unset, so an empty LC_ALL passes the choice on to
    // LC_MESSAGES.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = std::getenv(variable); value && *value) return value;
    return "";
#endif
}

}  // namespace engine
