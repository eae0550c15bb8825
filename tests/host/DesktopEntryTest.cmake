# Writes the desktop entry for programs at awkward paths, and checks how its Exec line names each.
# Run with -DSOURCE=<the source tree> -DOUT=<a folder for the entries>.
set(cases
  "/usr/local|/usr/local/bin/fizzwick"
  "/opt/my games|/opt/my games/bin/fizzwick"
  "/opt/100%|/opt/100%%/bin/fizzwick"
  "/opt/say \"hi\"|/opt/say \\\\\"hi\\\\\"/bin/fizzwick"
  "/opt/cost$5 `now`|/opt/cost\\\\$5 \\\\`now\\\\`/bin/fizzwick"
  "/opt/back\\slash|/opt/back\\\\\\\\slash/bin/fizzwick")
set(template "${SOURCE}/src/host/fizzwick.desktop.in")
set(entry "${OUT}/fizzwick-test.desktop")
set(failed FALSE)
foreach(case IN LISTS cases)
  string(FIND "${case}" "|" bar)
  string(SUBSTRING "${case}" 0 ${bar} prefix)
  math(EXPR after "${bar} + 1")
  string(SUBSTRING "${case}" ${after} -1 expected)
  set(program "bin/fizzwick")
  include("${SOURCE}/src/host/DesktopEntry.cmake")
  file(STRINGS "${entry}" exec REGEX "^Exec=")
  if(NOT exec STREQUAL "Exec=\"${expected}\"")
    message(SEND_ERROR "under ${prefix} the entry says ${exec}, not Exec=\"${expected}\"")
    set(failed TRUE)
  endif()
endforeach()
if(NOT failed)
  message(STATUS "every entry names its program")
endif()
