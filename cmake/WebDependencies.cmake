# The browser build's libraries: the same target names as the desktop's find_package calls,
# made from the prefix that scripts/install-web-deps builds from Debian's source packages.
# Needs HUNCH_WEB_PREFIX (the prefix that script prints).

if(NOT HUNCH_WEB_PREFIX OR NOT EXISTS "${HUNCH_WEB_PREFIX}/.complete")
  message(FATAL_ERROR "HUNCH_WEB_PREFIX must name a prefix built by scripts/install-web-deps "
                      "(got '${HUNCH_WEB_PREFIX}'); run `make web`")
endif()

# pkg-config would offer the desktop's libraries (fontconfig): only the prefix is searched.
set(ENV{PKG_CONFIG_LIBDIR} "${HUNCH_WEB_PREFIX}/lib/pkgconfig")
set(ENV{PKG_CONFIG_PATH} "")

# hunch_web_library(TARGET FILE [INCLUDES dirs...] [DEPS targets...])
function(hunch_web_library target file)
  cmake_parse_arguments(ARG "" "" "INCLUDES;DEPS" ${ARGN})
  set(path "${HUNCH_WEB_PREFIX}/lib/${file}")
  if(NOT EXISTS "${path}")
    message(FATAL_ERROR "${path} is missing: rebuild the web libraries (scripts/install-web-deps)")
  endif()
  add_library(${target} STATIC IMPORTED GLOBAL)
  set_target_properties(${target} PROPERTIES IMPORTED_LOCATION "${path}")
  set(includes "${HUNCH_WEB_PREFIX}/include" ${ARG_INCLUDES})
  target_include_directories(${target} SYSTEM INTERFACE ${includes})
  if(ARG_DEPS)
    target_link_libraries(${target} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

# The SDL2 folder goes first, or emscripten's own SDL 1 headers would answer <SDL.h>.
hunch_web_library(SDL2::SDL2 libSDL2.a INCLUDES "${HUNCH_WEB_PREFIX}/include/SDL2")
hunch_web_library(hunch_web_freetype libfreetype.a)
hunch_web_library(SDL2_image::SDL2_image libSDL2_image.a DEPS SDL2::SDL2)
hunch_web_library(SDL2_ttf::SDL2_ttf libSDL2_ttf.a DEPS SDL2::SDL2 hunch_web_freetype)
hunch_web_library(SDL2_mixer::SDL2_mixer libSDL2_mixer.a DEPS SDL2::SDL2)
hunch_web_library(box2d::box2d libbox2d.a)
hunch_web_library(SQLite::SQLite3 libsqlite3.a)

foreach(header_only nlohmann_json::nlohmann_json CLI11::CLI11)
  add_library(${header_only} INTERFACE IMPORTED GLOBAL)
  target_include_directories(${header_only} SYSTEM INTERFACE "${HUNCH_WEB_PREFIX}/include")
endforeach()

# No sockets and no threads in the browser: HTTP goes through services/http_fetch_web.cpp,
# and workers run as deferred main-thread calls (services/worker.cpp). Empty stand-ins keep
# the folders' link lines as they are.
add_library(PkgConfig::HTTPLIB INTERFACE IMPORTED GLOBAL)
add_library(PkgConfig::CURL INTERFACE IMPORTED GLOBAL)
add_library(Threads::Threads INTERFACE IMPORTED GLOBAL)
set(Threads_FOUND TRUE)

# The native content tools have no place in the page.
list(APPEND HUNCH_SKIP_FOLDERS tools)
set(HUNCH_BUILD_TESTS OFF)
