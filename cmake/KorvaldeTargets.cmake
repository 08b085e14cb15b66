# Helpers for the kinds of targets the project builds.

set(KORVALDE_WARNINGS -Wall -Wextra)
if(KORVALDE_WERROR)
  list(APPEND KORVALDE_WARNINGS -Werror)
endif()
if(KORVALDE_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

# korvalde_library(name SOURCES ... [DEPS ...]): a static library of the project.
function(korvalde_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_compile_options(${name} PRIVATE ${KORVALDE_WARNINGS})
  if(ARG_DEPS)
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  endif()
endfunction()

# korvalde_test(name SOURCES ... [DEPS ...] [LABELS ...]): a GoogleTest program
# registered with CTest; every test case carries the given labels and runs in
# a temporary folder of its own (tests/support/test_folder.h).
function(korvalde_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS;LABELS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_compile_options(${name} PRIVATE ${KORVALDE_WARNINGS})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} korvalde_test_main)
  target_compile_definitions(${name} PRIVATE KORVALDE_TEST_DATA="${PROJECT_SOURCE_DIR}/tests/data")
  gtest_discover_tests(${name} PROPERTIES LABELS "${ARG_LABELS}" DISCOVERY_TIMEOUT 60)
endfunction()

# korvalde_bench(name SOURCES ... [DEPS ...]): a Google Benchmark program, run on request.
function(korvalde_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_compile_options(${name} PRIVATE ${KORVALDE_WARNINGS})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} benchmark::benchmark)
endfunction()

include(GoogleTest)
