#pragma once
/// Stored text that the game cannot read is never thrown away: it is copied under a backup key
/// next to the original ("DATABASE" -> "DATABASE_unreadable"), so that it can be recovered by
/// hand, and the game goes on with fresh values.

#include <string>

/// Stores `text` under the first free key of "<key>_unreadable", "<key>_unreadable_2", ...
/// (an earlier backup is never overwritten; the same text is not stored twice) and writes a
/// line to the debug log naming the key and `what`. Returns the backup key.
std::string KeepUnreadable(const std::string& key, const std::string& text,
                           const std::string& what);
