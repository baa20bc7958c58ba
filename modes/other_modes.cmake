# Sources of the Delete, Drag, Search and X-ray modes, the scripted tutorial levels and the
# paint reveal (included by this folder's CMakeLists.txt).
list(APPEND game_modes_sources
  ${CMAKE_CURRENT_LIST_DIR}/erase_capsule.cpp
  ${CMAKE_CURRENT_LIST_DIR}/paint_quads.cpp
)
