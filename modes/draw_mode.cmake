# Sources of the Draw mode: the drawer, the points and the walls (included by this folder's
# CMakeLists.txt).
list(APPEND game_modes_sources
  ${CMAKE_CURRENT_LIST_DIR}/line_tag.cpp
  ${CMAKE_CURRENT_LIST_DIR}/point.cpp
  ${CMAKE_CURRENT_LIST_DIR}/wall.cpp
  ${CMAKE_CURRENT_LIST_DIR}/draw_line.cpp
  ${CMAKE_CURRENT_LIST_DIR}/failed_stroke.cpp
  ${CMAKE_CURRENT_LIST_DIR}/wall_layout.cpp
  ${CMAKE_CURRENT_LIST_DIR}/draw/draw_rules.cpp
  ${CMAKE_CURRENT_LIST_DIR}/register_draw_mode.cpp
  ${CMAKE_CURRENT_LIST_DIR}/register_modes.cpp
)
list(APPEND game_modes_deps engine_input engine_physics engine_render)
