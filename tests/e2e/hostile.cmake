# Hostile inputs against the real game: counters at the integer limits, a stored row outside
# the store's type rule, remote values out of any range, servers that trickle or never stop, in the
# body or in the head.
find_package(Python3 COMPONENTS Interpreter)
if(Python3_Interpreter_FOUND)
  foreach(case counters type_rule remote_wait remote_minus_one remote_unread slow_server endless_server)
    add_test(NAME e2e.hostile_${case}
             COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/hostile/journeys.py
                     $<TARGET_FILE:hunch> ${CMAKE_CURRENT_BINARY_DIR}/data/hostile_${case} ${case})
    set_tests_properties(e2e.hostile_${case} PROPERTIES LABELS e2e TIMEOUT 300)
  endforeach()
  # Answers whose head never ends, each under a phone's address space (the game needs about a
  # quarter of it): past the header caps the fetch fails, the game does not abort. The
  # sanitizers reserve terabytes of address space, so their builds run without the limit.
  if(HUNCH_SANITIZE)
    set(address_limit)
  else()
    set(address_limit --address-limit 1024)
  endif()
  foreach(case header_endless_line header_thousands header_huge_status header_dripping
               header_recorded)
    add_test(NAME e2e.hostile_${case}
             COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/hostile/journeys.py
                     $<TARGET_FILE:hunch> ${CMAKE_CURRENT_BINARY_DIR}/data/hostile_${case} ${case}
                     ${address_limit})
    set_tests_properties(e2e.hostile_${case} PROPERTIES LABELS e2e TIMEOUT 300)
  endforeach()
  # A level file that cannot be loaded: the player is told so and goes on (next level, menu).
  foreach(case broken_json too_deep missing last_broken)
    add_test(NAME e2e.hostile_level_${case}
             COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/hostile/unloadable_level.py
                     $<TARGET_FILE:hunch> ${CMAKE_SOURCE_DIR}/content
                     ${CMAKE_CURRENT_BINARY_DIR}/data/hostile_level_${case} ${case})
    set_tests_properties(e2e.hostile_level_${case} PROPERTIES LABELS e2e TIMEOUT 300)
  endforeach()
endif()

# Scripts that cannot be run as written: an expected value nested 100,000 deep, a number past
# the range of a double. One line and status 2, the store untouched.
set(hostile_fixtures ${CMAKE_CURRENT_BINARY_DIR}/hostile-fixtures)
file(MAKE_DIRECTORY ${hostile_fixtures})
file(WRITE ${hostile_fixtures}/huge_number.json "[{\"wait\": 2.1e3086}]")
string(REPEAT "[" 100000 hostile_open)
string(REPEAT "]" 100000 hostile_close)
file(WRITE ${hostile_fixtures}/deep_expect.json
     "[{\"expect\": {\"pref:MaxLevel\": ${hostile_open}1${hostile_close}}}]")
hunch_cli_error(script_deep_expect --script ${hostile_fixtures}/deep_expect.json)
hunch_cli_error(script_huge_number --script ${hostile_fixtures}/huge_number.json)
