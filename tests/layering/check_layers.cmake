# Checks the includes of every project source under ROOT:
#   - only qt/ (and the Qt tests and benchmarks) includes Qt headers;
#   - a quoted include "folder/file.h" of another folder of ours follows the
#     table of allowed folder edges below.
# Fails with one line per offending include, naming the file and the edge
# ("core/x.cpp: core -> boxes (#include \"boxes/closed_box_window.h\")").
#
#   cmake -DROOT=<tree> [-DFILES=glob] -P check_layers.cmake
#
# The files are those git lists under ROOT; without git, outside a checkout,
# or with FILES=glob, the known folders below are globbed instead (never the
# whole tree: build folders are not scanned).

cmake_minimum_required(VERSION 3.25)

# The folders each folder may include besides itself, lowest layer first.
set(modules drivers construction boxes crossover measurement analysis horn networks rcfilter
  components circuits calculator)
set(allowed_platform "")
set(allowed_core platform)
set(allowed_frame core platform)      # the frame the module windows share
foreach(module IN LISTS modules)
  set(allowed_${module} frame core platform)
endforeach()
# Peer edges between module folders:
# the box windows hand their port and net volume over to the port and
# volume-correction tools.
list(APPEND allowed_boxes construction)
# the horn window sits on the module window frame, and its export starts
# with the box family's simulation-file header and driver block.
list(APPEND allowed_horn construction boxes)
# the attenuator's row of frame values is in the module windows' table.
list(APPEND allowed_networks construction)
set(allowed_shell ${modules} frame core platform)
# The driver interpreter, without Qt.
set(allowed_drive shell ${modules} frame core platform)
set(allowed_qt platform)
# Folders that may include anything of ours.
set(unrestricted tests bench fuzz)
# Single files with more edges than their folder.
set(allowed_file_qt/main.cpp shell)           # the program
set(allowed_file_qt/drive_main.cpp drive)     # the headless driver's main plugs Qt into its interpreter

set(layers platform core frame ${modules} shell drive qt)
set(ours ${layers} ${unrestricted})

if(NOT ROOT OR NOT IS_DIRECTORY "${ROOT}")
  message(FATAL_ERROR "ROOT must name the source tree (got '${ROOT}')")
endif()

set(source_regex "\\.(h|hpp|cpp|cc)$")
set(sources "")
set(listed_by glob)
if(NOT FILES STREQUAL "glob")
  find_program(GIT git)
  if(GIT)
    execute_process(COMMAND ${GIT} -C ${ROOT} ls-files
      RESULT_VARIABLE git_result OUTPUT_VARIABLE git_files ERROR_QUIET)
    if(git_result EQUAL 0)
      string(REGEX REPLACE "\n$" "" git_files "${git_files}")
      string(REPLACE "\n" ";" git_files "${git_files}")
      list(FILTER git_files INCLUDE REGEX "${source_regex}")
      if(git_files)
        set(sources ${git_files})
        set(listed_by git)
      endif()
    endif()
  endif()
endif()
if(listed_by STREQUAL "glob")
  foreach(folder IN LISTS ours)
    file(GLOB_RECURSE found RELATIVE ${ROOT}
      ${ROOT}/${folder}/*.h ${ROOT}/${folder}/*.hpp ${ROOT}/${folder}/*.cpp ${ROOT}/${folder}/*.cc)
    list(APPEND sources ${found})
  endforeach()
endif()
list(SORT sources)
list(LENGTH sources count)
if(count EQUAL 0)
  message(FATAL_ERROR "no sources found under ${ROOT}")
endif()

set(offenders "")
foreach(f IN LISTS sources)
  string(REGEX REPLACE "/.*" "" folder "${f}")
  if(f STREQUAL folder OR NOT folder IN_LIST ours)
    list(APPEND offenders "${f}: not in a folder of the layering table")
    continue()
  endif()
  # Test data are not sources (the fixture of this check breaks every rule).
  if(f MATCHES "^tests/data/")
    continue()
  endif()

  if(NOT f MATCHES "^(qt|tests/qt|bench)/")
    file(STRINGS ${ROOT}/${f} qt_lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"](Q[A-Za-z]|Qt[A-Za-z]*/)")
    foreach(line IN LISTS qt_lines)
      string(STRIP "${line}" line)
      list(APPEND offenders "${f}: Qt outside qt/ (${line})")
    endforeach()
  endif()

  if(folder IN_LIST unrestricted)
    continue()
  endif()
  set(allowed ${folder} ${allowed_${folder}} ${allowed_file_${f}})
  file(STRINGS ${ROOT}/${f} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^\"/]+/")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\".*" "\\1" included "${line}")
    string(REGEX REPLACE "/.*" "" target "${included}")
    if(target IN_LIST ours AND NOT target IN_LIST allowed)
      list(APPEND offenders "${f}: ${folder} -> ${target} (#include \"${included}\")")
    endif()
  endforeach()
endforeach()

if(offenders)
  # One plain line each, as they are (a fatal message would wrap them).
  foreach(line IN LISTS offenders)
    message(NOTICE "${line}")
  endforeach()
  list(LENGTH offenders n)
  message(FATAL_ERROR "includes that break the layering: ${n} (listed above)")
endif()
message(STATUS "${count} sources listed by ${listed_by} follow the layering")
