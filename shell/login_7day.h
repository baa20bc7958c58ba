#pragma once
/// Counts the days on which the game was started: 1, 2, ..., 14, then round 8 to 14, so every
/// day after the first week reports as a day of the second week. A new day is told from the
/// stored one by its day of the month alone. The count is an analytics dimension (level and
/// ad events read `UILogin7Day::instance->countLogin`); reaching day 3 and day 5 is reported
/// once per install.

#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/type_registry.h"
#include "shell/progress.h"

class UILogin7Day : public engine::Component {
  public:
    static constexpr const char* kTypeName = "UILogin7Day";
    static constexpr int32_t kLastCount = 14;
    static constexpr int32_t kWrapCount = 8;

    /// The first live counter.
    static inline engine::Ref<UILogin7Day> instance;
    /// The day count of this run, set on the first frame.
    int32_t countLogin = 0;

    void Awake() override;
    void Start() override;

    /// Counts the day and sets countLogin; sends the day-3 and day-5 events when due.
    void SetCountLogin();
    /// Advances the stored count when a new day has begun; true when the stored day is today.
    static bool CheckClaimedLogin();
    /// The stored count, 0 when absent.
    static int32_t GetCountDayLogin();

  private:
    friend struct ShellRegistration;
    /// Sends the milestone of `mark` once per install, to each channel as soon as it is ready.
    void SendOnce(Progress::Once mark);
};
