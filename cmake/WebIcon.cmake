# Script mode (cmake -P): the home-screen icon's SVG, the game's logo inside web/icon.svg.in.
#
#   cmake -DLOGO=content/art/boot/logo.svg -DTEMPLATE=web/icon.svg.in -DOUT=icon.svg -P cmake/WebIcon.cmake
foreach(var LOGO TEMPLATE OUT)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "WebIcon.cmake needs -D${var}=...")
  endif()
endforeach()
file(READ "${LOGO}" logo)
# What lies inside the logo's own <svg ...> element.
string(FIND "${logo}" "<svg" open)
string(FIND "${logo}" "</svg>" close REVERSE)
if(open EQUAL -1 OR close EQUAL -1)
  message(FATAL_ERROR "${LOGO} is not an SVG file")
endif()
string(SUBSTRING "${logo}" ${open} -1 rest)
string(FIND "${rest}" ">" head_end)
math(EXPR body_start "${open} + ${head_end} + 1")
math(EXPR body_length "${close} - ${body_start}")
string(SUBSTRING "${logo}" ${body_start} ${body_length} body)
file(READ "${TEMPLATE}" icon)
string(REPLACE "@HUNCH_LOGO@" "${body}" icon "${icon}")
file(WRITE "${OUT}" "${icon}")
