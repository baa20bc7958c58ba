# Recording and replay: a headless session with a report, altered and broken copies of its
# recording; and a session played in a real window (Xvfb, xdotool) replayed headless.
set(replay_e2e_dir ${CMAKE_CURRENT_SOURCE_DIR}/replay)
add_test(NAME e2e.replay_recording_errors
         COMMAND ${replay_e2e_dir}/recording_errors.sh $<TARGET_FILE:hunch>
                 ${CMAKE_CURRENT_BINARY_DIR}/data/replay_recording_errors ${replay_e2e_dir}/journey.json)
set_tests_properties(e2e.replay_recording_errors PROPERTIES LABELS e2e TIMEOUT 300)
# A real window and X server: slow under the sanitizers.
add_test(NAME e2e.replay_window_roundtrip
         COMMAND ${replay_e2e_dir}/window_roundtrip.sh $<TARGET_FILE:hunch>
                 ${CMAKE_CURRENT_BINARY_DIR}/data/replay_window_roundtrip)
set_tests_properties(e2e.replay_window_roundtrip PROPERTIES LABELS "e2e;nosan" TIMEOUT 900
                     SKIP_RETURN_CODE 77)
# The developer panel's Report button, in a recorded run.
add_test(NAME e2e.replay_dev_report
         COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/levelflow/run_with_prefs.sh $<TARGET_FILE:hunch>
                 ${CMAKE_CURRENT_BINARY_DIR}/data/replay_dev_report ${replay_e2e_dir}/dev_report.json
                 "CurrentLevel=2 MaxLevel=2 FirstTutLv1=1 FirstTutLv2=0 FirstTutLv3=1 FirstTutLv7=1"
                 --record ${CMAKE_CURRENT_BINARY_DIR}/data/replay_dev_report/session.json)
set_tests_properties(e2e.replay_dev_report PROPERTIES LABELS e2e TIMEOUT 300)
# Scripts, recordings and --remote files from a stranger: files named outside the data dir,
# steps no recording holds, waits, sizes and files past their bounds. One line each, nothing
# written outside.
find_package(Python3 COMPONENTS Interpreter)
find_program(HUNCH_XVFB_RUN xvfb-run)
if(Python3_Interpreter_FOUND)
  add_test(NAME e2e.replay_hostile_recordings
           COMMAND ${Python3_EXECUTABLE} ${replay_e2e_dir}/hostile_recordings.py $<TARGET_FILE:hunch>
                   ${CMAKE_CURRENT_BINARY_DIR}/data/replay_hostile_recordings)
  set_tests_properties(e2e.replay_hostile_recordings PROPERTIES LABELS e2e TIMEOUT 600)
  # A recorded window run with a remote URL: the window does not wait for the server, and the
  # recording keeps what it answered (or why not) and replays the same.
  if(HUNCH_XVFB_RUN)
    set(window_remote_x ${HUNCH_XVFB_RUN} -a -s "-screen 0 1280x1024x24")
  else()
    set(window_remote_x)  # no X server: the script skips
  endif()
  foreach(case held answers refused)
    add_test(NAME e2e.replay_window_remote_${case}
             COMMAND ${window_remote_x} ${Python3_EXECUTABLE} ${replay_e2e_dir}/window_remote.py
                     $<TARGET_FILE:hunch> ${CMAKE_CURRENT_BINARY_DIR}/data/replay_window_remote_${case}
                     ${case})
    set_tests_properties(e2e.replay_window_remote_${case} PROPERTIES LABELS "e2e;nosan"
                         TIMEOUT 600 SKIP_RETURN_CODE 77)
  endforeach()
endif()
