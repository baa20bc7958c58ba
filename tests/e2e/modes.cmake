# One level of each of the Delete, Drag, Search and X-ray modes and both scripted tutorial
# levels, solved headless from the boot screen, with the win stored. They need the game scene's
# mode controls (the eraser, the delete press area, the two glasses), so they are registered once
# the game scene carries them.
file(READ ${CMAKE_SOURCE_DIR}/content/scenes/GamePlay.json hunch_gameplay_scene)
string(FIND "${hunch_gameplay_scene}" "\"MoveGlass\"" hunch_has_glasses)
string(FIND "${hunch_gameplay_scene}" "\"PressArea\"" hunch_has_press_area)
if(hunch_has_glasses GREATER -1 AND hunch_has_press_area GREATER -1)
  hunch_e2e(modes_delete_level3 modes/delete_level3.json --set GameManager.leveltest=3)
  hunch_e2e(modes_drag_level11 modes/drag_level11.json --set GameManager.leveltest=11)
  # The screen resized twice while the item is held: the drag goes on to the same win.
  hunch_e2e(modes_drag_level11_resized modes/drag_level11_resized.json
            --set GameManager.leveltest=11)
  hunch_e2e(modes_search_level6 modes/search_level6.json --set GameManager.leveltest=6)
  # The glass held on as the screen turns taller after the first find: the rest are found.
  hunch_e2e(modes_search_level6_resized modes/search_level6_resized.json
            --set GameManager.leveltest=6)
  hunch_e2e(modes_xray_level12 modes/xray_level12.json --set GameManager.leveltest=12)
  hunch_e2e(modes_tutorial_level17 modes/tutorial_level17.json --set GameManager.leveltest=17)
  hunch_e2e(modes_tutorial_level22 modes/tutorial_level22.json --set GameManager.leveltest=22)
else()
  message(STATUS "e2e: the mode scripts wait for the game scene's eraser, press area and glasses")
endif()
