# Sources of the Delete, Drag, Search and X-ray modes, the scripted tutorial levels and the
# paint reveal (included by this folder's CMakeLists.txt).
list(APPEND game_modes_sources
  # The level controller, the rules every mode implements, and what they share
  ${CMAKE_CURRENT_LIST_DIR}/level_manager.cpp
  ${CMAKE_CURRENT_LIST_DIR}/mode_host.cpp
  ${CMAKE_CURRENT_LIST_DIR}/mode_rules.cpp
  ${CMAKE_CURRENT_LIST_DIR}/scene_helpers.cpp
  ${CMAKE_CURRENT_LIST_DIR}/finger.cpp
  ${CMAKE_CURRENT_LIST_DIR}/register_level_manager.cpp
  # Delete
  ${CMAKE_CURRENT_LIST_DIR}/delete/delete_rules.cpp
  ${CMAKE_CURRENT_LIST_DIR}/hint_object.cpp
  ${CMAKE_CURRENT_LIST_DIR}/erase_capsule.cpp
  ${CMAKE_CURRENT_LIST_DIR}/object_eraser.cpp
  ${CMAKE_CURRENT_LIST_DIR}/eraser.cpp
  # Drag
  ${CMAKE_CURRENT_LIST_DIR}/drag/drag_rules.cpp
  ${CMAKE_CURRENT_LIST_DIR}/item_drag.cpp
  # Search and X-ray
  ${CMAKE_CURRENT_LIST_DIR}/search/search_rules.cpp
  ${CMAKE_CURRENT_LIST_DIR}/xray/xray_rules.cpp
  ${CMAKE_CURRENT_LIST_DIR}/move_glass.cpp
  ${CMAKE_CURRENT_LIST_DIR}/check_mask.cpp
  ${CMAKE_CURRENT_LIST_DIR}/raycast_click.cpp
  ${CMAKE_CURRENT_LIST_DIR}/glass_lens.cpp
  ${CMAKE_CURRENT_LIST_DIR}/lens_cover.cpp
  # Scripted tutorial levels
  ${CMAKE_CURRENT_LIST_DIR}/tutorial_rules.cpp
  ${CMAKE_CURRENT_LIST_DIR}/level1_tutorial.cpp
  ${CMAKE_CURRENT_LIST_DIR}/level2_tutorial.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tutorial_feedback.cpp
  # Paint reveal
  ${CMAKE_CURRENT_LIST_DIR}/paint_quads.cpp
  ${CMAKE_CURRENT_LIST_DIR}/play_controller.cpp
  ${CMAKE_CURRENT_LIST_DIR}/paint_goal.cpp
  ${CMAKE_CURRENT_LIST_DIR}/register_other_modes.cpp
)
list(APPEND game_modes_deps
  engine_render engine_physics engine_input engine_ui engine_device engine_prefs game_shell)
