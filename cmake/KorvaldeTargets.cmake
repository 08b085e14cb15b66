# Helpers for the kinds of targets the project builds.

set(KORVALDE_WARNINGS -Wall -Wextra)
if(KORVALDE_WERROR)
  list(APPEND KORVALDE_WARNINGS -Werror)
endif()
if(KORVALDE_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()
# The gold linker links the large sanitized programs in a fraction of the
# default linker's time; it comes with binutils. lld, on several threads,
# links them in about half of gold's time: the test builds ask for it
# (KORVALDE_LLD) and take gold where it is missing.
include(CheckLinkerFlag)
if(KORVALDE_LLD)
  check_linker_flag(CXX -fuse-ld=lld KORVALDE_HAVE_LLD)
endif()
check_linker_flag(CXX -fuse-ld=gold KORVALDE_HAVE_GOLD)
if(KORVALDE_HAVE_LLD)
  add_link_options(-fuse-ld=lld)
elseif(KORVALDE_HAVE_GOLD)
  add_link_options(-fuse-ld=gold)
endif()
find_program(KORVALDE_CCACHE ccache)
if(KORVALDE_CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${KORVALDE_CCACHE})
endif()

# A unity build compiles a target's sources in batches, one translation unit
# a batch: the headers are read and their inline functions generated once a
# batch instead of once a file, which halves the processor time of the test
# builds. Only the test builds use it; the program is built file by file.
# File-local names (anonymous namespaces, using-declarations) meet the other
# files of their batch: a clash is a compile error, fixed by a more telling
# name in one of the files.
set(KORVALDE_UNITY_BATCH 8)
function(korvalde_unity name)
  if(KORVALDE_UNITY)
    set_target_properties(${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${KORVALDE_UNITY_BATCH})
  endif()
endfunction()

# korvalde_library(name SOURCES ... [DEPS ...]): a static library of the project.
function(korvalde_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_compile_options(${name} PRIVATE ${KORVALDE_WARNINGS})
  korvalde_unity(${name})
  if(ARG_DEPS)
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  endif()
endfunction()

# korvalde_test(name SOURCES ... [DEPS ...] [LABELS ...]): a GoogleTest program
# registered with CTest as one test with the given labels. The program runs
# whole, in one process (a process per test case costs more than most of the
# cases); each test case still runs in a temporary folder of its own
# (tests/support/test_folder.h). One case alone: the program with
# --gtest_filter. A program that links Qt is position-independent and so
# cannot reuse the shared precompiled GoogleTest header: it says QT. A
# program that runs for many seconds says SLOW: a parallel run starts it
# first, so that it does not end the run alone (a fresh build folder has no
# times of an earlier run for CTest to go by).
function(korvalde_test name)
  cmake_parse_arguments(ARG "QT;SLOW" "" "SOURCES;DEPS;LABELS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_compile_options(${name} PRIVATE ${KORVALDE_WARNINGS})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} korvalde_test_main)
  korvalde_unity(${name})
  if(NOT ARG_QT)
    target_precompile_headers(${name} REUSE_FROM korvalde_test_main)
  endif()
  target_compile_definitions(${name} PRIVATE KORVALDE_TEST_DATA="${PROJECT_SOURCE_DIR}/tests/data")
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES LABELS "${ARG_LABELS}")
  if(ARG_SLOW)
    set_tests_properties(${name} PROPERTIES COST 1000)
  endif()
endfunction()

# korvalde_bench(name SOURCES ... [DEPS ...]): a Google Benchmark program, run on request.
function(korvalde_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_compile_options(${name} PRIVATE ${KORVALDE_WARNINGS})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} benchmark::benchmark)
endfunction()

