// Choosing, loading and labelling the level to play, and switching the controls of its mode.

#include "engine/core/content_loader.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scheduler.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite.h"
#include "engine/ui/text.h"
#include "levelflow/game_play_manager.h"
#include "levelflow/level_numbers.h"
#include "modes/level_manager.h"
#include "modes/mode_rules.h"
#include "modes/scene_helpers.h"
#include "services/analytics_records.h"
#include "services/tracker.h"
#include "shell/constant.h"
#include "shell/game_manager.h"
#include "shell/progress.h"

namespace {

/// Templates past this number were drawn for a lower play area and sit a little lower.
constexpr int32_t kLastUnshiftedTemplate = 432;
const engine::Vector3 kShiftedLevelPosition(0, -0.7f, 0);
constexpr float kTutorialHintDelay = 0.1f;
constexpr const char* kMenuScene = "scenes/Menu1.json";
constexpr float kMenuPrefetchDelay = 1.5f;

/// Labels hold the string tables' key, so they follow a change of language.
void SetText(const engine::Ref<engine::Text>& label, levelflow::TextKey text) {
    // The key and arguments are moved out of the by-value parameter, and an unset label is
    // ignored.
    if (label) label->SetKey(std::move(text.key), std::move(text.args));
}

}  // namespace

void GamePlayManager::Start() {
    GameManager::Instance();
    ListBackSteps();
    SetupLevel();
    CheckCheat();
    // The menu button opens the menu at once: its pictures decode while the levels are played
    // (asked for again by each level that follows, they stay decoded for as long as this scene
    // shows). Asked for once the levels the menu decoded for its other buttons have been let go
    // (the first sweep, a second in), so that they do not take the room these need.
    engine::Scheduler::Get().InvokeCall(
        *this, [] { PrefetchMenu(); }, kMenuPrefetchDelay);
}

void GamePlayManager::PrefetchMenu() {
    engine::Sprite::PrefetchShownPicturesOf(kMenuScene);
}

// The level left asked for the next one's pictures at its win, and for the menu's: they are
// handed to the level that opens now, which takes what it shows as it is set up, and go at the
// next sweep unless asked for again. Without the hand-over they stayed until the game scene
// ended, so the shared kit pictures and the decodes no level took piled up level after level.
// The menu's are asked for again at once, before that sweep, so that they are not decoded anew.
void GamePlayManager::ReplaceLevel() {
    engine::Sprite::SceneContentReplaced();
    SetupLevel();
    PrefetchMenu();
}

// The reset comes first because it empties parentLevel before the new level is placed under it.
// Chapter levels return early, so the first-time tutorials and the start event belong to the main
// sequence alone.
void GamePlayManager::SetupLevel() {
    ResetForNewLevel();
    Chapter chapter = GameManager::Instance()->currentChapter;
    if (IsChapter(chapter)) {
        SetupChapterLevel(chapter);
        return;
    }
    SetupMainLevel();
    ShowFirstTimeTutorials();
    LogLevelStart();
}

void GamePlayManager::ResetForNewLevel() {
    useHint = false;
    clickNext = false;
    gameState = GameState::Playing;
    scene::SetShown(btnHint, true);
    scene::SetShown(btnNext, false);
    scene::SetShownOf(fxWin, false);
    scene::SetShown(iconSuccess, false);
    scene::SetShown(popupLevelNotLoaded, false);
    if (!parentLevel) return;
    for (const auto& child : parentLevel->gameObject().children()) engine::Destroy(child.get());
}

void GamePlayManager::SetupChapterLevel(Chapter chapter) {
    if (!levelflow::HasLevelTable(chapter))
        scene::LogContentProblem(
            "GameManager.listChapter",
            "has no row for chapter " + std::string(engine::EnumName(chapter)));
    std::string note;
    currentLevel = levelflow::OpeningLevel(chapter, &note);
    if (!note.empty()) engine::Debug::LogWarning(Progress::CurrentLevelName(chapter) + ": " + note);
    SetText(textLevel, levelflow::ChapterLevelTitleKey(chapter, currentLevel));
    auto prefab = engine::Resources::Load(levelflow::TemplateOf(chapter, currentLevel).path);
    engine::GameObject* level = prefab ? engine::Instantiate(*prefab, parentLevel.get()) : nullptr;
    if (!level) return ShowLevelNotLoaded(currentLevel < levelflow::LastLevelOf(chapter));
    FinishLevelObject(*level);
}

void GamePlayManager::SetupMainLevel() {
    std::string note;
    currentLevel = levelflow::OpeningLevel(Chapter::Max, &note);
    if (!note.empty())
        engine::Debug::LogWarning(Progress::CurrentLevelName(Chapter::Max) + ": " + note);
    SetText(textLevel, levelflow::MainLevelTitleKey(currentLevel));
    const levelflow::LevelTemplate played = levelflow::TemplateOf(Chapter::Max, currentLevel);
    currentLevel_FixHint = played.number;
    auto prefab = engine::Resources::Load(played.path);
    engine::GameObject* level = prefab ? engine::Instantiate(*prefab, parentLevel.get()) : nullptr;
    if (!level) return ShowLevelNotLoaded(currentLevel < levelflow::LastLevelOf(Chapter::Max));
    if (currentLevel_FixHint > kLastUnshiftedTemplate)
        level->transform().localPosition = kShiftedLevelPosition;
    FinishLevelObject(*level);
}

void GamePlayManager::FinishLevelObject(engine::GameObject& level) {
    LevelManager* controller = level.GetComponent<LevelManager>();
    if (!controller) {
        // Without its controller the level can be neither judged nor hinted; the player can
        // still leave through the menu.
        scene::LogContentProblem(level.name(), "the level template carries no LevelManager");
        return;
    }
    // Must come before SetupMode, which reads the level controller and the mode that are stored
    // here.
    TakeLevel(*controller);
    SetText(textQuest, {controller->textQuest, {}});
    SetupMode();
}

void GamePlayManager::SetupMode() {
    LevelManager* level = levelManager.get();
    if (!level) {
        engine::Debug::LogWarning("SetupMode: no level controller; no mode controls shown");
        return;
    }
    // The level's own rules decide which controls appear, so this method needs no branch per mode.
    level->rules().ShowControls(modeControls(), *this, *level);
}

void GamePlayManager::TakeLevel(LevelManager& level) {
    levelManager = &level;
    // A copy taken once: playedMode() goes on reporting this value even if the level's own field
    // changes later.
    gameMode = level.mode;
}

ModeControls GamePlayManager::modeControls() const {
    // The values are matched by position, so this order has to follow the one ModeControls
    // expects.
    return {modeDraw_Line,    modeDelete_onMouseEvent, modeDelete_Erase,
            modeSearch_Glass, modeXray_Glass,          listUIMode};
}

void GamePlayManager::ShowFirstTimeTutorials() {
    using Once = Progress::Once;
    // In each branch the level is compared first, so TakeOnce is only asked on the level its
    // tutorial belongs to. Swapping the two tests would use up a tutorial while another level is
    // being played.
    if (currentLevel == 1 && Progress::TakeOnce(Once::TutorialLevel1)) {
        scene::SetShown(tutorial_lv1, true);
        // Calls the method that normally follows a reward video, so the hint comes without one. It
        // still hides the hint button and adds to the hint count.
        engine::Scheduler::Get().InvokeCall(
            *this, [this] { ShowHintSuccess(); }, kTutorialHintDelay);
        USER_PROPERTIES unlocked;
        unlocked.user_properties = USER_PROPERTIES_TYPE::unlock_level;
        unlocked.value = "1";
        Tracker::SetUserProperties(unlocked);
    } else if (currentLevel == 2 && Progress::TakeOnce(Once::TutorialLevel2)) {
        scene::SetShown(tutorial_lv2, true);
        // While this is set, Update rejects presses in the play area and keeps the tutorial line
        // up; ClickButtonHint clears it when the free hint is taken.
        showTutLv2 = true;
    } else if (currentLevel == 3 && Progress::TakeOnce(Once::TutorialLevel3)) {
        scene::SetShown(tutorial_lv3, true);
    } else if (currentLevel == 6 && Progress::TakeOnce(Once::TutorialLevel6)) {
        scene::SetShown(tutorial_lv7, true);
        engine::Scheduler::Get().InvokeCall(
            *this, [this] { ShowHintSuccess(); }, kTutorialHintDelay);
    }
}

// SetupLevel calls this whether or not a template was loaded, so the event records the chosen
// level number rather than a successful load.
void GamePlayManager::LogLevelStart() {
    Feature_LEVEL_STATUS status;
    status.action_name = Feature_LEVEL_STATUS::ACTION_NAME::_start;
    status.use_help = Feature_LEVEL_STATUS::USE_HELP::NONE;
    status.level = std::to_string(currentLevel);
    Tracker::LogEvent(status);
}

// The reference is taken by value so that the coroutine owns its copy across the wait; a reference
// parameter could dangle once the caller has moved on.
engine::Routine GamePlayManager::DeactiveObj(engine::Ref<engine::GameObject> obj) {
    co_await engine::WaitForSeconds(0.5f);
    scene::SetShown(obj, false);
}

LevelManager* GamePlayManager::currentLevelManager() const {
    return levelManager.get();
}
