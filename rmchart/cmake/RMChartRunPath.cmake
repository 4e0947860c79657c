# rmchart_set_install_run_path(<target>): how an installed program finds the
# engine. Installed into a folder the system's loader searches (the Debian
# package, --prefix /usr), it needs no run path; anywhere else it finds the
# library through a run path relative to itself (bin/../lib), so an installed
# tree works wherever the prefix points.
function(rmchart_set_install_run_path target)
  if("${CMAKE_INSTALL_FULL_LIBDIR}" IN_LIST CMAKE_CXX_IMPLICIT_LINK_DIRECTORIES)
    set(path "")
  elseif(APPLE)
    set(path "@loader_path/../${CMAKE_INSTALL_LIBDIR}")
  else()
    set(path "$ORIGIN/../${CMAKE_INSTALL_LIBDIR}")
  endif()
  set_target_properties(${target} PROPERTIES INSTALL_RPATH "${path}")
endfunction()
