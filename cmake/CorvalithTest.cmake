# corvalith_add_test(NAME name SOURCES a.cpp ... LIBS lib ...)
# Each test runs in its own temporary HOME, XDG folders and settings file (tests/run-isolated),
# offscreen, so `ctest -j` is safe.
function(corvalith_add_test)
  cmake_parse_arguments(T "" "NAME" "SOURCES;LIBS" ${ARGN})
  add_executable(${T_NAME} ${T_SOURCES})
  target_link_libraries(${T_NAME} PRIVATE Qt6::Test ${T_LIBS})
  target_include_directories(${T_NAME} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tests)
  corvalith_precompile_qt(${T_NAME})
  add_test(NAME ${T_NAME}
           COMMAND ${PROJECT_SOURCE_DIR}/tests/run-isolated $<TARGET_FILE:${T_NAME}>)
  set_tests_properties(${T_NAME} PROPERTIES TIMEOUT 300)
endfunction()

# corvalith_library(name [DIR dir] [SUBDIRS sub ...] DEPS dep ...): a library of every .cpp in
# its folder and in the named subfolders of it. Shared, so that each of the many test programs
# does not carry its own copy of every library (static copies with debug information filled the
# disk).
function(corvalith_library name)
  cmake_parse_arguments(L "" "DIR" "SUBDIRS;DEPS" ${ARGN})
  if(NOT L_DIR)
    set(L_DIR ${CMAKE_CURRENT_SOURCE_DIR})
  endif()
  set(source_globs ${L_DIR}/*.cpp)
  set(header_globs ${L_DIR}/*.h)
  foreach(sub ${L_SUBDIRS})
    list(APPEND source_globs ${L_DIR}/${sub}/*.cpp)
    list(APPEND header_globs ${L_DIR}/${sub}/*.h)
  endforeach()
  file(GLOB sources CONFIGURE_DEPENDS ${source_globs})
  file(GLOB headers CONFIGURE_DEPENDS ${header_globs})
  if(NOT sources)
    message(FATAL_ERROR "corvalith_library(${name}): no sources in ${L_DIR}.")
  endif()
  add_library(${name} SHARED ${sources} ${headers})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${L_DEPS})
  corvalith_precompile_qt(${name})
  set_property(GLOBAL APPEND PROPERTY CORVALITH_LIBRARIES ${name})
endfunction()

# corvalith_tests_in(prefix LIBS lib ...): one test program for each tst_*.cpp of the folder.
function(corvalith_tests_in prefix)
  cmake_parse_arguments(T "" "" "LIBS" ${ARGN})
  file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tst_*.cpp)
  foreach(libname ${T_LIBS})
    if(NOT TARGET ${libname})
      message(FATAL_ERROR "corvalith_tests_in(${prefix}): no library named '${libname}'.")
    endif()
  endforeach()
  foreach(file ${tests})
    get_filename_component(stem ${file} NAME_WE)
    string(REGEX REPLACE "^tst_" "" stem ${stem})
    corvalith_add_test(NAME ${prefix}_${stem} SOURCES ${file} LIBS ${T_LIBS})
  endforeach()
endfunction()

# corvalith_tests_lock(resource test ...): the named tests of this folder that exist never run
# at the same time as each other under `ctest -j` (RESOURCE_LOCK).
function(corvalith_tests_lock resource)
  foreach(test ${ARGN})
    if(TEST ${test})
      set_property(TEST ${test} APPEND PROPERTY RESOURCE_LOCK ${resource})
    endif()
  endforeach()
endfunction()

# corvalith_probe_test(target probe_target DEFINE name): the test starts the program with
# probe_target's library preloaded, its path in the macro `name`. A sanitized program takes a
# preloaded library only behind the sanitizer's runtime, whose path goes in SANITIZER_RUNTIME.
function(corvalith_probe_test target probe)
  cmake_parse_arguments(P "" "DEFINE" "" ${ARGN})
  target_compile_definitions(${target} PRIVATE ${P_DEFINE}="$<TARGET_FILE:${probe}>")
  add_dependencies(${target} ${probe})
  if(CORVALITH_SANITIZE)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libasan.so
                    OUTPUT_VARIABLE asan_runtime OUTPUT_STRIP_TRAILING_WHITESPACE)
    target_compile_definitions(${target} PRIVATE SANITIZER_RUNTIME="${asan_runtime}")
  endif()
endfunction()
