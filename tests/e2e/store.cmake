# The real game against a preference store in trouble: locked, read-only (file, folder, file
# system), full, with a side file that is a directory, damaged. What the player sees and what
# is kept (store/states.py). Status 77, a skip, where the machine cannot make the state.
# Then milestones across runs that are killed or have no services (store/milestone_runs.py).
find_package(Python3 COMPONENTS Interpreter)
if(Python3_Interpreter_FOUND)
  foreach(state healthy locked_for_the_whole_run locked_at_start read_only_file read_only_folder
                read_only_file_system full_disk file_size_limit wal_directory shm_directory
                journal_directory damaged_file)
    add_test(NAME e2e.store_${state}
             COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/store/states.py
                     $<TARGET_FILE:hunch> ${CMAKE_CURRENT_BINARY_DIR}/data/store_${state} ${state})
    set_tests_properties(e2e.store_${state} PROPERTIES LABELS e2e TIMEOUT 300 SKIP_RETURN_CODE 77)
  endforeach()
  add_test(NAME e2e.store_milestone_runs
           COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/store/milestone_runs.py
                   $<TARGET_FILE:hunch> ${CMAKE_CURRENT_BINARY_DIR}/data/store_milestone_runs)
  set_tests_properties(e2e.store_milestone_runs PROPERTIES LABELS e2e TIMEOUT 300)
endif()
