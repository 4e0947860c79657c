# Run by CPack (CPACK_PRE_BUILD_SCRIPTS) once it has installed the packages'
# files into its staging folder: strips every ELF file as Debian's dh_strip
# does, the compilers' notes (.comment, .note) included, which CMake's own
# install-time strip keeps. Shared libraries lose their unneeded symbols too.
if(NOT CPACK_TEMPORARY_INSTALL_DIRECTORY OR NOT CPACK_RMCHART_STRIP)
  message(FATAL_ERROR "strip.cmake: run by CPack with CPACK_RMCHART_STRIP set")
endif()
file(GLOB_RECURSE files LIST_DIRECTORIES false "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*")
foreach(file IN LISTS files)
  if(IS_SYMLINK "${file}")
    continue()
  endif()
  file(READ "${file}" magic LIMIT 4 HEX)
  if(NOT magic STREQUAL "7f454c46")  # "\x7fELF"
    continue()
  endif()
  set(options --remove-section=.comment --remove-section=.note)
  if(file MATCHES "\\.so(\\.[0-9]+)*$")
    list(APPEND options --strip-unneeded)
  endif()
  execute_process(COMMAND "${CPACK_RMCHART_STRIP}" ${options} "${file}" RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "strip.cmake: ${CPACK_RMCHART_STRIP} failed on ${file}")
  endif()
endforeach()
