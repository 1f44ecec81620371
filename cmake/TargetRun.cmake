# How the build's own programs are started by tests and tools that launch them as child processes.
# In a native build that is the program itself. In a cross build (CMAKE_CROSSCOMPILING_EMULATOR set,
# as by cmake/aarch64-linux-gnu.cmake) it is a small script beside the build that starts the program
# under the emulator, so that a test which spawns the app or the Sheets emulator works unchanged.
#
#   talvor_target_run(<var> <target>)   sets <var> to the path to start <target> by
function(talvor_target_run var target)
  if(NOT CMAKE_CROSSCOMPILING_EMULATOR)
    set(${var} "$<TARGET_FILE:${target}>" PARENT_SCOPE)
    return()
  endif()
  set(_script ${CMAKE_BINARY_DIR}/on-target/${target})
  set(${var} ${_script} PARENT_SCOPE)
  # One script per program, whichever folder asks first.
  get_property(_done GLOBAL PROPERTY TALVOR_TARGET_RUN_SCRIPTS)
  if(target IN_LIST _done)
    return()
  endif()
  set_property(GLOBAL APPEND PROPERTY TALVOR_TARGET_RUN_SCRIPTS ${target})
  list(JOIN CMAKE_CROSSCOMPILING_EMULATOR " " _emulator)
  file(GENERATE OUTPUT ${_script}
    CONTENT "#!/bin/sh\nexec ${_emulator} \"$<TARGET_FILE:${target}>\" \"$@\"\n"
    FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
endfunction()
