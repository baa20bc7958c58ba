/*
 * Copies unreadable text to a numbered backup key and logs where it went. The original key is left
 * as it is; replacing its value is up to the caller.
 */
#include "shell/unreadable_backup.h"

#include "engine/core/log.h"
#include "engine/prefs/player_prefs.h"

namespace {
// Past this many backups of one key the last one is reused rather than searching forever.
constexpr int kMaxBackups = 100;

// For "DATABASE", 1 gives "DATABASE_unreadable" and 2 gives "DATABASE_unreadable_2".
std::string BackupKey(const std::string& key, int n) {
    std::string base = key + "_unreadable";
    return n == 1 ? base : base + "_" + std::to_string(n);
}
}  // namespace

std::string KeepUnreadable(const std::string& key, const std::string& text,
                           const std::string& what) {
    using engine::PlayerPrefs;
    std::string backup = BackupKey(key, kMaxBackups);
    for (int n = 1; n <= kMaxBackups; ++n) {
        std::string candidate = BackupKey(key, n);
        // A key already holding this very text counts as a match, so meeting the same bad text
        // again uses up no further key.
        if (!PlayerPrefs::HasKey(candidate) || PlayerPrefs::GetString(candidate) == text) {
            backup = candidate;
            break;
        }
    }
    PlayerPrefs::SetString(backup, text);
    engine::Debug::LogWarning("\"" + key + "\" " + what + "; the stored text is kept as \"" +
                              backup + "\"");
    return backup;
}
