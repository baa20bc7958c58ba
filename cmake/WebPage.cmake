# The browser build's page: build-web/index.html loads content.js (the packed content/ and the
# font, hunch.data) and hunch.js with hunch.wasm, all under the build's name; sw.js keeps them
# for offline starts, manifest.webmanifest and the icons make it installable. Content is packed apart from the program, so
# an edit under content/ repacks without relinking, and a code edit relinks without repacking.

set(HUNCH_WEB_FONT "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc" CACHE FILEPATH
    "Chinese-capable font shipped as content/fonts/default.ttc in the page")

function(hunch_web_page target)
  set(out "${CMAKE_BINARY_DIR}")
  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${out}" SUFFIX ".js")
  target_link_options(${target} PRIVATE
    -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB -sFORCE_FILESYSTEM=1 -lidbfs.js
    # Audio resumes on the first tap (SDL's audio needs these two of emscripten's library).
    "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_SOURCE_DIR}/web/library-funcs.txt"
    "-sEXPORTED_RUNTIME_METHODS=ccall,cwrap,UTF8ToString"
    # What the page and the browser tests call (app/web_hooks.cpp).
    "-sEXPORTED_FUNCTIONS=@${CMAKE_SOURCE_DIR}/web/exported-functions.txt"
    --pre-js "${CMAKE_SOURCE_DIR}/web/pre.js")
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS "${CMAKE_SOURCE_DIR}/web/pre.js"
               "${CMAKE_SOURCE_DIR}/web/library-funcs.txt" "${CMAKE_SOURCE_DIR}/web/exported-functions.txt")

  if(NOT EXISTS "${HUNCH_WEB_FONT}")
    message(FATAL_ERROR "the page's font ${HUNCH_WEB_FONT} is missing (apt-get install fonts-wqy-microhei)")
  endif()
  file(GLOB_RECURSE content_files CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/content/*")
  find_program(HUNCH_PYTHON python3 REQUIRED)

  # The font cut down to what the game can show (5 MB to well under 100 KB): ASCII, Latin-1,
  # common punctuation and every other character of content/ and the game's sources. Text from
  # elsewhere (remote values, typing) outside those ranges shows as boxes in the page.
  find_program(HUNCH_PYFTSUBSET pyftsubset)
  if(HUNCH_PYFTSUBSET)
    set(font "${out}/default.ttf")
    set(font_in_page "/content/fonts/default.ttf")
    file(GLOB_RECURSE text_sources CONFIGURE_DEPENDS
         "${CMAKE_SOURCE_DIR}/engine/*.cpp" "${CMAKE_SOURCE_DIR}/engine/*.h"
         "${CMAKE_SOURCE_DIR}/services/*.cpp" "${CMAKE_SOURCE_DIR}/services/*.h"
         "${CMAKE_SOURCE_DIR}/shell/*.cpp" "${CMAKE_SOURCE_DIR}/shell/*.h"
         "${CMAKE_SOURCE_DIR}/levelflow/*.cpp" "${CMAKE_SOURCE_DIR}/levelflow/*.h"
         "${CMAKE_SOURCE_DIR}/modes/*.cpp" "${CMAKE_SOURCE_DIR}/modes/*.h"
         "${CMAKE_SOURCE_DIR}/ui/*.cpp" "${CMAKE_SOURCE_DIR}/ui/*.h"
         "${CMAKE_SOURCE_DIR}/app/*.cpp")
    add_custom_command(
      OUTPUT "${font}"
      COMMAND ${HUNCH_PYTHON} "${CMAKE_SOURCE_DIR}/scripts/web-font-chars" "${CMAKE_SOURCE_DIR}"
              "${out}/font-chars.txt"
      COMMAND "${HUNCH_PYFTSUBSET}" "${HUNCH_WEB_FONT}" --font-number=0
              --text-file=${out}/font-chars.txt
              --unicodes=U+0020-007E,U+00A0-00FF,U+2010-2027,U+2030-205E,U+3000-303F,U+FF01-FF5E
              --layout-features=* --output-file=${font}
      DEPENDS ${content_files} ${text_sources} "${HUNCH_WEB_FONT}"
              "${CMAKE_SOURCE_DIR}/scripts/web-font-chars"
      COMMENT "Cutting the page's font down to the game's characters"
      VERBATIM)
  else()
    message(STATUS "pyftsubset not found (apt-get install fonttools): the page ships the whole font")
    set(font "${HUNCH_WEB_FONT}")
    set(font_in_page "/content/fonts/default.ttc")
  endif()

  add_custom_command(
    OUTPUT "${out}/hunch.data" "${out}/content.js"
    COMMAND ${HUNCH_PYTHON} "${EMSCRIPTEN_ROOT_PATH}/tools/file_packager.py" "${out}/hunch.data"
            --preload "${CMAKE_SOURCE_DIR}/content@/content" "${font}@${font_in_page}"
            # What only the content tools read (level sources, the bot's strokes, the checker's
            # lists, the kit's catalogue) stays out of the page's download.
            --exclude "${CMAKE_SOURCE_DIR}/content/levels-src" "${CMAKE_SOURCE_DIR}/content/mentions"
                      "${CMAKE_SOURCE_DIR}/content/playtest"
                      "${CMAKE_SOURCE_DIR}/content/art/kit/inventory.json"
                      "${CMAKE_SOURCE_DIR}/content/art/kit/palette.json"
            --js-output=${out}/content.js --no-node
    DEPENDS ${content_files} "${font}"
    COMMENT "Packing content/ for the page"
    VERBATIM)
  # The home-screen icons, drawn from the game's logo at build time.
  find_program(HUNCH_RSVG rsvg-convert)
  if(NOT HUNCH_RSVG)
    message(FATAL_ERROR "rsvg-convert is missing (apt-get install librsvg2-bin): it draws the page's icons")
  endif()
  set(logo "${CMAKE_SOURCE_DIR}/content/art/boot/logo.svg")
  add_custom_command(
    OUTPUT "${out}/icon.svg" "${out}/icon-192.png" "${out}/icon-512.png"
    COMMAND ${CMAKE_COMMAND} -DLOGO=${logo} -DTEMPLATE=${CMAKE_SOURCE_DIR}/web/icon.svg.in
            -DOUT=${out}/icon.svg -P "${CMAKE_SOURCE_DIR}/cmake/WebIcon.cmake"
    COMMAND "${HUNCH_RSVG}" -w 192 -h 192 -o "${out}/icon-192.png" "${out}/icon.svg"
    COMMAND "${HUNCH_RSVG}" -w 512 -h 512 -o "${out}/icon-512.png" "${out}/icon.svg"
    DEPENDS "${logo}" "${CMAKE_SOURCE_DIR}/web/icon.svg.in" "${CMAKE_SOURCE_DIR}/cmake/WebIcon.cmake"
    COMMENT "Drawing the page's icons"
    VERBATIM)
  add_custom_command(
    OUTPUT "${out}/manifest.webmanifest"
    COMMAND ${CMAKE_COMMAND} -E copy "${CMAKE_SOURCE_DIR}/web/manifest.webmanifest" "${out}/manifest.webmanifest"
    DEPENDS "${CMAKE_SOURCE_DIR}/web/manifest.webmanifest"
    VERBATIM)
  add_custom_target(hunch_web_files ALL DEPENDS "${out}/hunch.data" "${out}/content.js"
                    "${out}/icon-192.png" "${out}/icon-512.png" "${out}/manifest.webmanifest")
  add_dependencies(${target} hunch_web_files)

  # Last, once the program and everything it loads are made: the page and the service worker,
  # named after the build (cmake/WebOffline.cmake). `hunch_web` is the whole page.
  add_custom_command(
    OUTPUT "${out}/index.html" "${out}/sw.js" "${out}/build.txt"
    COMMAND ${CMAKE_COMMAND} -DOUT=${out} -DSRC=${CMAKE_SOURCE_DIR} -P "${CMAKE_SOURCE_DIR}/cmake/WebOffline.cmake"
    DEPENDS ${target} "${out}/hunch.data" "${out}/content.js" "${out}/icon-192.png"
            "${out}/icon-512.png" "${out}/manifest.webmanifest" "${CMAKE_SOURCE_DIR}/web/index.html"
            "${CMAKE_SOURCE_DIR}/web/sw.js" "${CMAKE_SOURCE_DIR}/cmake/WebOffline.cmake"
    COMMENT "Naming the page's build and writing its offline worker"
    VERBATIM)
  add_custom_target(hunch_web ALL DEPENDS "${out}/index.html" "${out}/sw.js")
endfunction()
