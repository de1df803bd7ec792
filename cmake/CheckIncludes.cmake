# Checks which folders of src/ include which (cmake -P, with -DSRC=<src> -DQTCORE=<QtCore
# include folder>):
# - no folder includes a header of a folder that includes it back;
# - a room (selection, jobs, reports, proposals, refdata) includes the form, never the assembly
#   (mainwindow) or another room; the form includes neither;
# - richtext includes nothing of the form, the assembly or the rooms; its document model nothing
#   of the codec, the layout or the editor; the codec and the layout nothing of each other or of
#   the editor;
# - engine includes only core, Qt Core and the standard library.
# Every breach is listed; any makes the check fail.
cmake_minimum_required(VERSION 3.25)
set(rooms selection jobs reports proposals refdata)
set(breaches "")
# What each richtext folder may not include: editor -> layout -> document, rtf -> document.
set(richtext_document_bars richtext/rtf richtext/layout richtext/editor)
set(richtext_rtf_bars richtext/layout richtext/editor)
set(richtext_layout_bars richtext/rtf richtext/editor)

file(GLOB_RECURSE files RELATIVE ${SRC} ${SRC}/*.h ${SRC}/*.cpp)
set(folder_edges "")
foreach(file ${files})
  string(REGEX MATCH "^[^/]+" folder "${file}")
  get_filename_component(file_dir "${file}" DIRECTORY)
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

    if(project_header MATCHES "/")
      get_filename_component(header_dir "${project_header}" DIRECTORY)
      if(NOT header_dir STREQUAL file_dir)
        string(MAKE_C_IDENTIFIER "${file_dir}" from_id)
        string(MAKE_C_IDENTIFIER "${header_dir}" to_id)
        list(APPEND folder_edges "${from_id}>${to_id}")
        set(edge_${from_id}_${to_id} "${file} includes ${project_header}")
        set(dir_${from_id} "${file_dir}")
        set(dir_${to_id} "${header_dir}")
      endif()
    endif()

    if(folder IN_LIST rooms AND project_header)
      if(included STREQUAL "mainwindow")
        list(APPEND breaches "${file}: the room ${folder} includes the assembly's ${project_header}")
      elseif(included IN_LIST rooms AND NOT included STREQUAL folder)
        list(APPEND breaches "${file}: the room ${folder} includes the room ${included} (${project_header})")
      endif()
    endif()

    if(folder STREQUAL "form" AND (included STREQUAL "mainwindow" OR included IN_LIST rooms))
      list(APPEND breaches "${file}: the form includes ${project_header}")
    endif()

    if(folder STREQUAL "richtext")
      if(included STREQUAL "mainwindow" OR included STREQUAL "form" OR included IN_LIST rooms)
        list(APPEND breaches "${file}: richtext includes ${project_header}")
      endif()
      string(REGEX MATCH "^richtext/[^/]+" part "${file_dir}")
      string(REPLACE "/" "_" bars_name "${part}_bars")
      foreach(barred ${${bars_name}})
        if(project_header MATCHES "^${barred}/")
          list(APPEND breaches "${file}: ${part} includes ${project_header}")
        endif()
      endforeach()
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

# A folder that includes a folder which includes it back.
list(REMOVE_DUPLICATES folder_edges)
foreach(edge ${folder_edges})
  string(REPLACE ">" ";" ends "${edge}")
  list(GET ends 0 from_id)
  list(GET ends 1 to_id)
  if("${to_id}>${from_id}" IN_LIST folder_edges AND from_id STRLESS to_id)
    list(APPEND breaches
         "${dir_${from_id}} and ${dir_${to_id}} include each other: ${edge_${from_id}_${to_id}}; ${edge_${to_id}_${from_id}}")
  endif()
endforeach()

if(breaches)
  list(JOIN breaches "\n" text)
  message(FATAL_ERROR "Includes that cross the folders' bounds:\n${text}")
endif()
message(STATUS "The folders' includes keep their bounds (${SRC}).")
