# The browser build's page: build-web/index.html loads content.js (the packed content/ and the
# font, hunch.data) and hunch.js with hunch.wasm. Content is packed apart from the program, so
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
  add_custom_command(
    OUTPUT "${out}/hunch.data" "${out}/content.js"
    COMMAND ${HUNCH_PYTHON} "${EMSCRIPTEN_ROOT_PATH}/tools/file_packager.py" "${out}/hunch.data"
            --preload "${CMAKE_SOURCE_DIR}/content@/content"
            "${HUNCH_WEB_FONT}@/content/fonts/default.ttc"
            --js-output=${out}/content.js --no-node
    DEPENDS ${content_files} "${HUNCH_WEB_FONT}"
    COMMENT "Packing content/ for the page"
    VERBATIM)
  add_custom_command(
    OUTPUT "${out}/index.html"
    COMMAND ${CMAKE_COMMAND} -E copy "${CMAKE_SOURCE_DIR}/web/index.html" "${out}/index.html"
    DEPENDS "${CMAKE_SOURCE_DIR}/web/index.html"
    VERBATIM)
  add_custom_target(hunch_web_files ALL DEPENDS "${out}/hunch.data" "${out}/content.js" "${out}/index.html")
  add_dependencies(${target} hunch_web_files)
endfunction()
