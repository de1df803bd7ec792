# Warnings stop the build of our own code (CORVALITH_WERROR, on unless turned off), so a new one
# cannot pass unseen. What moc generates is not ours to mend: corvalith_spare_generated(), run
# once every target exists, lets its compilation units warn without failing.
option(CORVALITH_WERROR "Treat compiler warnings in our code as errors" ON)
add_compile_options(-Wall -Wextra)
if(CORVALITH_WERROR)
  set(CMAKE_COMPILE_WARNING_AS_ERROR ON)
endif()

function(corvalith_spare_generated dir)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target ${targets})
    get_target_property(automoc ${target} AUTOMOC)
    get_target_property(binary_dir ${target} BINARY_DIR)
    if(automoc)
      set_source_files_properties(${binary_dir}/${target}_autogen/mocs_compilation.cpp
                                  TARGET_DIRECTORY ${target} PROPERTIES COMPILE_OPTIONS -Wno-error)
    endif()
  endforeach()
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub ${subdirs})
    corvalith_spare_generated(${sub})
  endforeach()
endfunction()
