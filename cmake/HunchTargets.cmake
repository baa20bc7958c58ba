# Precompiled headers halve the unoptimised builds (the sanitizer build, the browser's). Not in
# GCC's optimised builds: from a precompiled <string> its optimiser reports its own false
# positives inside the standard library (-Warray-bounds, -Wstringop-overread) as ours.
if(EMSCRIPTEN OR NOT CMAKE_BUILD_TYPE MATCHES "Rel")
  set(HUNCH_PRECOMPILE_HEADERS ON)
else()
  set(HUNCH_PRECOMPILE_HEADERS OFF)
endif()
set(HUNCH_PRECOMPILED <nlohmann/json.hpp> <string> <vector> <functional>)
# GCC falls back to the plain headers when a precompiled one does not fit a file, so one
# precompiled copy can serve every library; clang stops instead when the command lines'
# macros differ, so under clang each target keeps its own.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  set(HUNCH_SHARE_PRECOMPILED ON)
else()
  set(HUNCH_SHARE_PRECOMPILED OFF)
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
  # Precompiled headers are given once every folder is known (hunch_precompile_headers).
  set_property(GLOBAL APPEND PROPERTY HUNCH_TARGETS ${target})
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

# nlohmann/json costs two seconds in every file that includes it (six under the sanitizers), and
# most do through the engine's headers; GoogleTest's header over a second in every test file. So
# they are parsed once: one precompiled copy for the libraries and programs, one with GoogleTest
# for the test programs (50 copies of the same headers, one per target, took a sixth of the
# sanitizer build). Called at the end of the top-level list, when every target's links are known.
#
# The test programs' own code needs no optimising: in the optimised builds it is compiled
# without, which halves their compile time and lets them share the precompiled copy too (the
# libraries and the game under test keep the build's optimisation).
function(hunch_precompile_headers)
  get_property(targets GLOBAL PROPERTY HUNCH_TARGETS)
  set(library_host "")
  set(test_host "")
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    get_target_property(links ${target} LINK_LIBRARIES)
    if(type STREQUAL "EXECUTABLE" AND links MATCHES "GTest::")
      if(CMAKE_BUILD_TYPE MATCHES "Rel" AND NOT EMSCRIPTEN)
        target_compile_options(${target} PRIVATE -O0)
      endif()
      set(headers ${HUNCH_PRECOMPILED} <gtest/gtest.h>)
      set(host_var test_host)
    elseif(HUNCH_PRECOMPILE_HEADERS)
      set(headers ${HUNCH_PRECOMPILED})
      set(host_var library_host)
    else()
      continue()
    endif()
    target_link_libraries(${target} PRIVATE nlohmann_json::nlohmann_json)
    if(HUNCH_SHARE_PRECOMPILED AND ${host_var})
      target_precompile_headers(${target} REUSE_FROM ${${host_var}})
    else()
      target_precompile_headers(${target} PRIVATE ${headers})
      set(${host_var} ${target})
    endif()
  endforeach()
endfunction()
