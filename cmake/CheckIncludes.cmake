# Checks which folders of src/ include which (cmake -P, with -DSRC=<src> -DQTCORE=<QtCore
# include folder>):
# - a room (selection, jobs, reports, proposals, refdata) includes of the main window only its
#   form (mainwindow/form/...), and nothing of another room;
# - richtext includes nothing of the main window or the rooms;
# - engine includes only core, Qt Core and the standard library.
# Every breach is listed; any makes the check fail.
cmake_minimum_required(VERSION 3.25)
set(rooms selection jobs reports proposals refdata)
set(breaches "")

file(GLOB_RECURSE files RELATIVE ${SRC} ${SRC}/*.h ${SRC}/*.cpp)
foreach(file ${files})
  string(REGEX MATCH "^[^/]+" folder "${file}")
  file(STRINGS ${SRC}/${file} lines REGEX "^[ \t]*#[ \t]*include")
  foreach(line ${lines})
    set(project_header "")
    set(system_header "")
    if(line MATCHES "#[ \t]*include[ \t]*\"([^\"]+)\"")
      set(project_header "${CMAKE_MATCH_1}")
    elseif(line MATCHES "#[ \t]*include[ \t]*<([^>]+)>")
      set(system_header "${CMAKE_MATCH_1}")
    endif()
    string(REGEX MATCH "^[^/]+" included "${project_header}")

    if(folder IN_LIST rooms AND project_header)
      if(included STREQUAL "mainwindow" AND NOT project_header MATCHES "^mainwindow/form/")
        list(APPEND breaches "${file}: the room ${folder} includes the assembly's ${project_header}")
      elseif(included IN_LIST rooms AND NOT included STREQUAL folder)
        list(APPEND breaches "${file}: the room ${folder} includes the room ${included} (${project_header})")
      endif()
    endif()

    if(folder STREQUAL "richtext" AND (included STREQUAL "mainwindow" OR included IN_LIST rooms))
      list(APPEND breaches "${file}: richtext includes ${project_header}")
    endif()

    if(folder STREQUAL "engine")
      if(project_header AND NOT included STREQUAL "core" AND NOT included STREQUAL "engine")
        list(APPEND breaches "${file}: the engine includes ${project_header}")
      elseif(system_header MATCHES "^Q" AND NOT EXISTS ${QTCORE}/${system_header})
        list(APPEND breaches "${file}: the engine includes ${system_header}, which is not Qt Core")
      elseif(system_header MATCHES "^Qt" AND NOT system_header MATCHES "^QtCore/" AND NOT EXISTS ${QTCORE}/${system_header})
        list(APPEND breaches "${file}: the engine includes ${system_header}")
      endif()
    endif()
  endforeach()
endforeach()

if(breaches)
  list(JOIN breaches "\n" text)
  message(FATAL_ERROR "Includes that cross the folders' bounds:\n${text}")
endif()
message(STATUS "The folders' includes keep their bounds (${SRC}).")
