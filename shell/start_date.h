#pragma once
/// The first-start date under "DATE_INITIALIZED": written once, on the first start, and read
/// back on every later start to tell how many whole days the install has been in use.

#include <cstdint>

inline constexpr const char* kDateInitializedKey = "DATE_INITIALIZED";

struct FirstStart {
    /// Whole days between the first start and now, truncated toward zero.
    int32_t dayActive = 0;
    /// True when this call stored the date (first start, or an unreadable stored date).
    bool stored = false;
};

/// Stores now as the first-start date when none is stored; otherwise the days since it. A
/// stored date that cannot be read is kept under "DATE_INITIALIZED_unreadable" and replaced
/// by now, so the count starts again from today instead of failing every start.
FirstStart ReadOrStoreFirstStart();
