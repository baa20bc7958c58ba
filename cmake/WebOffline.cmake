# Script mode (cmake -P), run by the browser build after the program and content are made:
#
#   cmake -DOUT=build-web -DSRC=<repo> -P cmake/WebOffline.cmake
#
# Names the build after what it ships (a hash of the files the page loads and of the page and
# worker templates), then writes OUT/index.html (with the sizes of the program and content) and
# OUT/sw.js with that name in: the page asks
# for its files under it and the service worker caches them under it, so a new build is a new
# cache and an unchanged rebuild keeps the name.
foreach(var OUT SRC)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "WebOffline.cmake needs -D${var}=...")
  endif()
endforeach()

# Loaded under this build's name; the page and the rest keep plain names.
set(versioned content.js hunch.js hunch.wasm hunch.data)
set(plain manifest.webmanifest icon-192.png icon-512.png)

set(digests "")
foreach(file IN LISTS versioned plain)
  if(NOT EXISTS "${OUT}/${file}")
    message(FATAL_ERROR "${OUT}/${file} is missing: the page cannot be made offline without it")
  endif()
  file(SHA256 "${OUT}/${file}" digest)
  string(APPEND digests "${file} ${digest}\n")
endforeach()
foreach(template index.html sw.js)
  file(SHA256 "${SRC}/web/${template}" digest)
  string(APPEND digests "${template} ${digest}\n")
endforeach()
string(SHA256 build "${digests}")
string(SUBSTRING "${build}" 0 16 build)

set(files "'index.html'")
foreach(file IN LISTS versioned)
  string(APPEND files ", '${file}?v=${build}'")
endforeach()
foreach(file IN LISTS plain)
  string(APPEND files ", '${file}'")
endforeach()

# What the page's loading bar counts the downloads against (decompressed, as they arrive).
file(SIZE "${OUT}/hunch.wasm" wasm_bytes)
file(SIZE "${OUT}/hunch.data" data_bytes)

file(READ "${SRC}/web/index.html" page)
string(REPLACE "@HUNCH_BUILD@" "${build}" page "${page}")
string(REPLACE "@HUNCH_SIZES@" "{ wasm: ${wasm_bytes}, data: ${data_bytes} }" page "${page}")
file(READ "${SRC}/web/sw.js" worker)
string(REPLACE "@HUNCH_BUILD@" "${build}" worker "${worker}")
string(REPLACE "@HUNCH_FILES@" "${files}" worker "${worker}")
file(WRITE "${OUT}/index.html" "${page}")
file(WRITE "${OUT}/sw.js" "${worker}")
file(WRITE "${OUT}/build.txt" "${build}\n")
message(STATUS "the page's build: ${build}")
