# The menu's journeys, each from the boot screen with a player on main level 4 who has seen the
# first tutorials: a locked chapter unlocked by a video, played to its chapter-complete popup
# and back to the main sequence; the first-visit guidance, the settings switches, a refused
# video and tap to start; and every level of the three other chapters played from the menu.
# PREFS go into the store before the run (run_with_prefs.sh of the level flow's journeys).
#   hunch_menu_e2e(NAME SCRIPT "K=V K=V ..." [hunch options...])
function(hunch_menu_e2e name script prefs)
  add_test(NAME e2e.menu_${name}
           COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/levelflow/run_with_prefs.sh $<TARGET_FILE:hunch>
                   ${CMAKE_CURRENT_BINARY_DIR}/data/menu_${name}
                   ${CMAKE_CURRENT_SOURCE_DIR}/menu/${script} "${prefs}" ${ARGN})
  set_tests_properties(e2e.menu_${name} PROPERTIES LABELS e2e TIMEOUT 300)
endfunction()

set(menu_player "CurrentLevel=4 MaxLevel=4 FirstTutLv1=1 FirstTutLv2=0 FirstTutLv3=1 FirstTutLv7=1")
hunch_menu_e2e(chapter_journey chapter_journey.json "${menu_player}")
hunch_menu_e2e(guidance_settings guidance_settings.json
               "${menu_player} Unlock_Chapter_Cheating=1 MusicMute=5" --lang zh)
hunch_menu_e2e(every_chapter every_chapter.json
               "${menu_player} Unlock_Chapter_Human=1 Unlock_Chapter_Circle=1 Unlock_Chapter_Around=1")
# The menu open while the phone turns taller and back: its background is placed for each shape.
hunch_menu_e2e(resized resized.json "${menu_player}")
