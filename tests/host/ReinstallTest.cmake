# Installs twice into one prefix, with a file left among the assets in between, as an older version's would
# be, and checks that the second install takes it away.
# Run with -DBUILD=<the build folder> -DOUT=<a folder to install into> -DDATADIR=<the data folder's name>.
set(prefix "${OUT}/reinstalled")
set(assets "${prefix}/${DATADIR}/games/fizzwick/assets")
file(REMOVE_RECURSE "${prefix}")
foreach(round first second)
  execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD}" --prefix "${prefix}"
                  OUTPUT_QUIET RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "the ${round} install failed")
  endif()
  if(round STREQUAL "first")
    file(WRITE "${assets}/stages/28/renamed.svg" "<svg/>")
  endif()
endforeach()
if(EXISTS "${assets}/stages/28/renamed.svg")
  message(FATAL_ERROR "a file of the earlier install is still among the assets")
endif()
if(NOT EXISTS "${assets}/stages/28/stage.yaml")
  message(FATAL_ERROR "the assets were not installed again")
endif()
file(REMOVE_RECURSE "${prefix}")
