# Run by CPack (CPACK_POST_BUILD_SCRIPTS) once the packages are made: CPack
# gives every package with a shared library in a system library folder
# maintainer scripts that call ldconfig, and nothing turns them off. The
# library's package asks for ldconfig through its trigger (cmake/debian/
# triggers), as Debian packages do, so the scripts go: the package is
# unpacked, loses its postinst and postrm, and is packed again.
if(NOT CPACK_PACKAGE_FILES OR NOT CPACK_RMCHART_DPKG_DEB)
  message(FATAL_ERROR "ldconfig-scripts.cmake: run by CPack with CPACK_RMCHART_DPKG_DEB set")
endif()
foreach(deb IN LISTS CPACK_PACKAGE_FILES)
  get_filename_component(name "${deb}" NAME)
  if(NOT name MATCHES "^${CPACK_RMCHART_LIBRARY_PACKAGE}_")
    continue()
  endif()
  set(tree "${deb}.tree")
  file(REMOVE_RECURSE "${tree}")
  execute_process(COMMAND "${CPACK_RMCHART_DPKG_DEB}" --raw-extract "${deb}" "${tree}"
    RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "ldconfig-scripts.cmake: cannot unpack ${deb}")
  endif()
  foreach(script postinst postrm)
    set(path "${tree}/DEBIAN/${script}")
    if(EXISTS "${path}")
      file(READ "${path}" text)
      # Only CPack's own scripts, which do nothing but call ldconfig.
      string(REGEX REPLACE "#[^\n]*\n|set -e\n|if \\[[^\n]*\n|then\n|fi\n|[ \t]*ldconfig[^\n]*\n|[ \t\n]" "" rest "${text}")
      if(NOT rest STREQUAL "")
        message(FATAL_ERROR "ldconfig-scripts.cmake: ${script} of ${name} does more than call ldconfig:\n${text}")
      endif()
      file(REMOVE "${path}")
    endif()
  endforeach()
  execute_process(COMMAND "${CPACK_RMCHART_DPKG_DEB}" --root-owner-group --build "${tree}" "${deb}"
    OUTPUT_QUIET RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "ldconfig-scripts.cmake: cannot pack ${deb} again")
  endif()
  file(REMOVE_RECURSE "${tree}")
endforeach()
