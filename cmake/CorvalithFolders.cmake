# corvalith_add_folders([IN folder] folder ...): adds each named subfolder of the current source
# folder (or of its subfolder IN), in that order. The configure stops on a named folder with no
# CMakeLists.txt, and on a subfolder with a CMakeLists.txt or a test source (tst_*.cpp) that the
# list leaves off: no folder leaves the build unseen.
function(corvalith_add_folders)
  cmake_parse_arguments(F "" "IN" "" ${ARGN})
  set(base ${CMAKE_CURRENT_SOURCE_DIR})
  set(prefix "")
  if(F_IN)
    set(base ${base}/${F_IN})
    set(prefix ${F_IN}/)
  endif()
  foreach(dir ${F_UNPARSED_ARGUMENTS})
    if(NOT EXISTS ${base}/${dir}/CMakeLists.txt)
      message(FATAL_ERROR "The folder ${base}/${dir} is listed but has no CMakeLists.txt.")
    endif()
  endforeach()
  file(GLOB found RELATIVE ${base} ${base}/*/CMakeLists.txt ${base}/*/tst_*.cpp)
  foreach(file ${found})
    get_filename_component(dir ${file} DIRECTORY)
    if(NOT dir IN_LIST F_UNPARSED_ARGUMENTS)
      message(FATAL_ERROR "The folder ${base}/${dir} is not in the list of folders of "
                          "${CMAKE_CURRENT_LIST_FILE}.")
    endif()
  endforeach()
  foreach(dir ${F_UNPARSED_ARGUMENTS})
    add_subdirectory(${prefix}${dir})
  endforeach()
endfunction()
