# The level flow's journeys: a fresh player's first level, failed strokes, the free level-2
# hint, the hint count with its once-only reports, the rating popup, the coming-soon notice,
# developer mode and its level jumps, the popup animator's timings, the frames of a level change
# and a scene load, and stored levels outside the sequence. Each starts at the boot screen;
# PREFS are stored before the run, as a player who has been there before has them.
#   hunch_levelflow_e2e(NAME SCRIPT "K=V K=V ..." [hunch options...])
set(levelflow_e2e_dir ${CMAKE_CURRENT_SOURCE_DIR}/levelflow)
function(hunch_levelflow_e2e name script prefs)
  add_test(NAME e2e.levelflow_${name}
           COMMAND ${levelflow_e2e_dir}/run_with_prefs.sh $<TARGET_FILE:hunch>
                   ${CMAKE_CURRENT_BINARY_DIR}/data/levelflow_${name} ${levelflow_e2e_dir}/${script}
                   "${prefs}" ${ARGN})
  set_tests_properties(e2e.levelflow_${name} PROPERTIES LABELS e2e TIMEOUT 300)
endfunction()

# The scripts need the game to know the level flow's types and the game scene to be the real one.
file(READ ${CMAKE_SOURCE_DIR}/app/register_types.cpp levelflow_app_types)
file(READ ${CMAKE_SOURCE_DIR}/content/scenes/GamePlay.json levelflow_scene)
string(FIND "${levelflow_app_types}" "registerLevelflowTypes" levelflow_wired)
string(FIND "${levelflow_scene}" "\"GamePlayManager\"" levelflow_scene_ready)
if(levelflow_wired GREATER -1 AND levelflow_scene_ready GREATER -1)
  set(seen "FirstTutLv1=1 FirstTutLv2=0 FirstTutLv3=1 FirstTutLv7=1")
  set(ten --set GameManager.maxLevel=10)
  hunch_levelflow_e2e(first_level first_level.json "" ${ten} --lang zh)
  hunch_levelflow_e2e(failed_stroke failed_stroke.json "CurrentLevel=4 MaxLevel=4 ${seen}" ${ten})
  hunch_levelflow_e2e(free_hint free_hint.json "CurrentLevel=2 MaxLevel=2 FirstTutLv1=1" ${ten})
  hunch_levelflow_e2e(hint_count hint_count.json
                      "CurrentLevel=4 MaxLevel=4 count_rewardads=2 ${seen}" ${ten})
  # Level 15 is played as a Draw level without points, so that one tap wins it whatever its
  # own mode asks for; the rating prompt is what this journey looks at.
  hunch_levelflow_e2e(rating rating.json "CurrentLevel=15 MaxLevel=15 ${seen}"
                      --set GameManager.maxLevel=26 --set LevelManager.mode=Draw)
  hunch_levelflow_e2e(coming_soon coming_soon.json "CurrentLevel=10 MaxLevel=10 ${seen}" ${ten})
  hunch_levelflow_e2e(developer developer.json "CurrentLevel=2 MaxLevel=2 ${seen}" ${ten})
  hunch_levelflow_e2e(popup_timings popup_timings.json "CurrentLevel=4 MaxLevel=4 ${seen}" ${ten})
  # Every frame of a level change and of two scene loads, drawn at half size: none is blank
  # (64 screenshots: once, in Release).
  hunch_levelflow_e2e(transitions transitions.json "CurrentLevel=4 MaxLevel=4 ${seen}"
                      --screen 540x960)
  set_tests_properties(e2e.levelflow_transitions PROPERTIES LABELS "e2e;nosan")
  # A phone turned taller halfway through the bridge: the stroke goes on and wins, and the
  # bands sit as on a screen made at the new size.
  hunch_levelflow_e2e(resize_mid_stroke resize_mid_stroke.json "CurrentLevel=4 MaxLevel=4 ${seen}"
                      ${ten})
  hunch_levelflow_e2e(clamp_high clamp_high.json "CurrentLevel=99 MaxLevel=10 ${seen}" ${ten} --lang zh)
  hunch_levelflow_e2e(clamp_low clamp_low.json "CurrentLevel=0 ${seen}" ${ten} --lang zh)
else()
  message(STATUS "e2e: the level flow scripts wait for app/register_types.cpp to call "
                 "registerLevelflowTypes, registerModesTypes and registerDevtoolsTypes")
endif()
