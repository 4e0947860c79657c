# What `cmake --install` puts under the prefix for users of the engine:
#   lib/librmchart.so.1.0.0, .so.1 (the SONAME), .so (the link name)
#   include/rmchart.h
#   lib/pkgconfig/rmchart.pc                  pkg-config --cflags --libs rmchart
#   lib/cmake/RMChart/RMChartConfig.cmake     find_package(RMChart) -> RMChart::rmchart
#   bin/rmchart-render                        (tools/render/CMakeLists.txt)
#   share/man/man3/rmchart.3, man1/rmchart-render.1 (gzipped where gzip is)
#   share/doc/rmchart/LICENSE
# (lib/ is CMAKE_INSTALL_LIBDIR; on Windows the DLL goes to bin/, beside the
# programs, where the loader looks.)
include(CMakePackageConfigHelpers)

set(RMCHART_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/RMChart)

install(TARGETS rmchart rmchart_api EXPORT RMChartTargets
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} NAMELINK_COMPONENT Development
  RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR}
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT Development
  PUBLIC_HEADER DESTINATION ${CMAKE_INSTALL_INCLUDEDIR} COMPONENT Development)
install(EXPORT RMChartTargets
  NAMESPACE RMChart::
  DESTINATION ${RMCHART_CMAKE_DIR}
  COMPONENT Development)

configure_package_config_file(${CMAKE_CURRENT_SOURCE_DIR}/cmake/RMChartConfig.cmake.in
  ${CMAKE_CURRENT_BINARY_DIR}/RMChartConfig.cmake
  INSTALL_DESTINATION ${RMCHART_CMAKE_DIR})
write_basic_package_version_file(${CMAKE_CURRENT_BINARY_DIR}/RMChartConfigVersion.cmake
  VERSION ${PROJECT_VERSION}
  COMPATIBILITY SameMajorVersion)
install(FILES
  ${CMAKE_CURRENT_BINARY_DIR}/RMChartConfig.cmake
  ${CMAKE_CURRENT_BINARY_DIR}/RMChartConfigVersion.cmake
  DESTINATION ${RMCHART_CMAKE_DIR}
  COMPONENT Development)

# The .pc file names its folders relative to its own place, so an installed
# tree that is moved as a whole still answers pkg-config correctly.
file(RELATIVE_PATH RMCHART_PC_TO_PREFIX
  /${CMAKE_INSTALL_LIBDIR}/pkgconfig /)
string(REGEX REPLACE "/$" "" RMCHART_PC_TO_PREFIX "${RMCHART_PC_TO_PREFIX}")
configure_file(${CMAKE_CURRENT_SOURCE_DIR}/cmake/rmchart.pc.in
  ${CMAKE_CURRENT_BINARY_DIR}/rmchart.pc @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/rmchart.pc
  DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig
  COMPONENT Development)

# The manual pages, compressed as Debian keeps them where gzip is at hand
# (gzip -n: no name or time stamp, so the same sources give the same bytes).
find_program(RMCHART_ENGINE_GZIP gzip)
# rmchart.3 goes with the development files, rmchart-render.1 with the tool.
foreach(page rmchart.3:man3:Development tools/render/rmchart-render.1:man1:${RMCHART_RENDER_COMPONENT})
  string(REPLACE ":" ";" parts ${page})
  list(GET parts 0 source)
  list(GET parts 1 section)
  list(GET parts 2 component)
  set(source ${CMAKE_CURRENT_SOURCE_DIR}/${source})
  get_filename_component(name ${source} NAME)
  if(RMCHART_ENGINE_GZIP)
    set(packed ${CMAKE_CURRENT_BINARY_DIR}/man/${name}.gz)
    add_custom_command(OUTPUT ${packed}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/man
      COMMAND ${RMCHART_ENGINE_GZIP} -9nc ${source} > ${packed}
      DEPENDS ${source})
    add_custom_target(rmchart-man-${name} ALL DEPENDS ${packed})
    install(FILES ${packed} DESTINATION ${CMAKE_INSTALL_MANDIR}/${section} COMPONENT ${component})
  else()
    install(FILES ${source} DESTINATION ${CMAKE_INSTALL_MANDIR}/${section} COMPONENT ${component})
  endif()
endforeach()
# On its own the engine brings its licence; the whole tree's packages carry it
# in their copyright files (cmake/debian/copyright).
if(PROJECT_IS_TOP_LEVEL)
  install(FILES ${CMAKE_CURRENT_SOURCE_DIR}/LICENSE DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/rmchart)
endif()
