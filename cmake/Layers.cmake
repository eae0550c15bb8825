# fizzwick_layer(NAME [USES layer...] [LIBS library...] [EXCLUDE regex])
#
# Builds the current folder as the library fizzwick_NAME. A layer sees only its own headers and those of the
# layers it uses, so an include that points upward does not compile.
function(fizzwick_layer name)
  cmake_parse_arguments(ARG "" "EXCLUDE" "USES;LIBS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
  if(ARG_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX ${ARG_EXCLUDE})
  endif()
  add_library(fizzwick_${name} STATIC ${sources})

  set(window ${PROJECT_BINARY_DIR}/include/${name})
  file(MAKE_DIRECTORY ${window})
  file(RELATIVE_PATH folder ${window} ${CMAKE_CURRENT_SOURCE_DIR})
  file(CREATE_LINK ${folder} ${window}/${name} SYMBOLIC)
  target_include_directories(fizzwick_${name} PUBLIC ${window})

  list(TRANSFORM ARG_USES PREPEND fizzwick_)
  target_link_libraries(fizzwick_${name} PUBLIC ${ARG_USES} PRIVATE ${ARG_LIBS})
endfunction()

# fizzwick_tests(NAME [USES layer...] [LIBS library...])
#
# Builds the folder tests/NAME as the program test-NAME.
function(fizzwick_tests name)
  cmake_parse_arguments(ARG "" "" "USES;LIBS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/${name}/*.cpp)
  add_executable(test-${name} ${sources})
  list(TRANSFORM ARG_USES PREPEND fizzwick_)
  target_include_directories(test-${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_compile_definitions(test-${name} PRIVATE FIZZWICK_TESTS_DIR="${PROJECT_SOURCE_DIR}/tests")
  target_link_libraries(test-${name} PRIVATE ${ARG_USES} fizzwick_headless ${ARG_LIBS} GTest::gmock
                                             GTest::gtest_main)
  gtest_discover_tests(test-${name} DISCOVERY_MODE PRE_TEST WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
endfunction()

# Adds every folder of the current one that has a list of its own.
function(fizzwick_add_folders)
  file(GLOB lists CONFIGURE_DEPENDS */CMakeLists.txt)
  foreach(list ${lists})
    cmake_path(GET list PARENT_PATH folder)
    add_subdirectory(${folder})
  endforeach()
endfunction()
