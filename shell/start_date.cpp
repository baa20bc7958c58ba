/*
 * Turns the stored first-start date into a count of days, or stores the present moment when there
 * is no usable date and reports day 0.
 */
#include "shell/start_date.h"

#include <limits>

#include "engine/device/date_time.h"
#include "engine/prefs/player_prefs.h"
#include "shell/unreadable_backup.h"

namespace {

FirstStart StoreNow() {
    engine::PlayerPrefs::SetString(kDateInitializedKey, engine::DateTime::Now().ToString());
    return FirstStart{0, true};
}

// Narrowing without the limits could change the value or its sign: 3000000000 becomes 2147483647
// here.
int32_t ClampToInt32(int64_t v) {
    if (v > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (v < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(v);
}

}  // namespace

FirstStart ReadOrStoreFirstStart() {
    using engine::PlayerPrefs;
    if (!PlayerPrefs::HasKey(kDateInitializedKey)) return StoreNow();
    std::string text = PlayerPrefs::GetString(kDateInitializedKey);
    auto first = engine::DateTime::Parse(text);
    if (!first) {
        // Back up before StoreNow, which overwrites the key that held the text.
        KeepUnreadable(kDateInitializedKey, text, "is not a readable date; today is used instead");
        return StoreNow();
    }
    return FirstStart{ClampToInt32(engine::WholeDaysBetween(*first, engine::DateTime::Now())),
                      false};
}
