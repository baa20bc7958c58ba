# The two languages from the boot screen, for a player on main level 4 who has seen the first
# tutorials: English by default, switched to Chinese and back with the language buttons of the
# game's and the menu's settings popups (and the choice kept across a restart); --lang zh over a
# stored English choice; and Chinese from the system's locale alone.
#   hunch_language_e2e(NAME SCRIPT "K=V K=V ..." [hunch options...])
function(hunch_language_e2e name script prefs)
  add_test(NAME e2e.language_${name}
           COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/levelflow/run_with_prefs.sh $<TARGET_FILE:hunch>
                   ${CMAKE_CURRENT_BINARY_DIR}/data/language_${name}
                   ${CMAKE_CURRENT_SOURCE_DIR}/language/${script} "${prefs}" ${ARGN})
  set_tests_properties(e2e.language_${name} PROPERTIES LABELS e2e TIMEOUT 300)
endfunction()

set(language_player "CurrentLevel=4 MaxLevel=4 FirstTutLv1=1 FirstTutLv2=0 FirstTutLv3=1 FirstTutLv7=1")
hunch_language_e2e(switch switch.json "${language_player}")
hunch_language_e2e(command_line command_line.json "${language_player}" --lang zh)
set_tests_properties(e2e.language_command_line PROPERTIES ENVIRONMENT "E2E_STRING_PREFS=Language=en")
hunch_language_e2e(system system.json "${language_player}")
set_tests_properties(e2e.language_system PROPERTIES ENVIRONMENT "E2E_LANG=zh_CN.UTF-8")
# A language without a table is refused on the command line (a player's system falls back).
hunch_cli_error(bad_lang --lang fr)
