# Precompiled headers halve the unoptimised builds (the sanitizer build, the browser's). Not in
# GCC's optimised builds: from a precompiled <string> its optimiser reports its own false
# positives inside the standard library (-Warray-bounds, -Wstringop-overread) as ours.
if(EMSCRIPTEN OR NOT CMAKE_BUILD_TYPE MATCHES "Rel")
  set(HUNCH_PRECOMPILE_HEADERS ON)
else()
  set(HUNCH_PRECOMPILE_HEADERS OFF)
endif()

# Common settings of every target of ours: warnings as errors, sanitizers on request.
function(hunch_target_settings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Werror)
  # GCC 12 reports false -Wrestrict positives inside std::string concatenation at -O2 (GCC bug 105329).
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # Its -Wmaybe-uninitialized misfires on std::optional<std::string> at -O2 as well.
    target_compile_options(${target} PRIVATE -Wno-restrict -Wno-maybe-uninitialized)
  endif()
  if(EMSCRIPTEN)
    # libc++ 13 has coroutines only as <experimental/coroutine>, which clang 14 flags as
    # deprecated; the game catches exceptions (option and content errors), so they are on.
    # Clang's warnings differ from GCC's: the desktop build is the one that stops on them.
    target_compile_options(${target} PRIVATE -Wno-deprecated-experimental-coroutine -fexceptions
                                             -Wno-error)
    target_link_options(${target} PRIVATE -fexceptions)
  endif()
  # nlohmann/json costs two seconds in every file that includes it (six under the sanitizers), and
  # most do through the engine's headers: parsed once per target instead.
  if(HUNCH_PRECOMPILE_HEADERS)
    target_link_libraries(${target} PRIVATE nlohmann_json::nlohmann_json)
    target_precompile_headers(${target} PRIVATE <nlohmann/json.hpp> <string> <vector> <functional>)
  endif()
  target_compile_definitions(${target} PRIVATE HUNCH_CONTENT_DIR="${HUNCH_CONTENT_DIR}")
  if(HUNCH_FUZZ)
    # Coverage for libFuzzer in every library a harness reaches (`make fuzz`, clang); clang's
    # warnings are not the ones the GCC build stops on.
    target_compile_options(${target} PRIVATE -fsanitize=fuzzer-no-link -Wno-error)
  endif()
  if(HUNCH_SANITIZE)
    target_compile_options(${target} PRIVATE -fsanitize=address,undefined -fno-omit-frame-pointer
                                             -fno-sanitize-recover=undefined)
    target_link_options(${target} PRIVATE -fsanitize=address,undefined)
  endif()
endfunction()

# hunch_library(NAME SOURCES... [DEPS targets...])
function(hunch_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  hunch_target_settings(${name})
  if(TARGET portable_cpp_check)
    add_dependencies(${name} portable_cpp_check)
  endif()
endfunction()
