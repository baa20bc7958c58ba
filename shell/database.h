#pragma once
/// The record holder: loads (or creates) the "DATABASE" record when it is created, knows the
/// first-start date and the days since, adds play time to the record at every pause and saves
/// it at pause and quit. Other parts change the record's counters in place through
/// `Database::instance->database`; those changes are saved with the next pause or quit.

#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/type_registry.h"
#include "shell/game_data.h"

class Database : public engine::Component {
  public:
    static constexpr const char* kTypeName = "Database";
    /// The first Database created in the run; empty once it is destroyed.
    static inline engine::Ref<Database> instance;

    GameData database;
    bool isFirstSession = false;
    /// Whole days between the first start and this start.
    int32_t dayActive = 0;

    void Awake() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    /// Loads or creates the record, then SetStartDate().
    void ReadData();
    /// Writes the record under "DATABASE"; nothing when no record is loaded.
    void SaveData();
    /// Stores the first-start date, or reads it and sets dayActive.
    void SetStartDate();
    /// Adds `amout` (may be negative) to the balance; saved with the record later.
    void SetDiamond(int32_t amout);
    /// Unlocks and selects a skin, then saves.
    void UnlockSkinHop(int32_t skin);

  private:
    friend struct ShellRegistration;
    void AddPlayTime();

    float lastTimePlay = 0;
    bool loaded_ = false;
};
