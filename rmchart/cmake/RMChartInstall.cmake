# What `cmake --install` puts under the prefix for users of the engine:
#   lib/librmchart.so.1.2.0, .so.1 (the SONAME), .so (the link name)
#   include/rmchart.h
#   lib/pkgconfig/rmchart.pc                  pkg-config --cflags --libs rmchart
#   lib/cmake/RMChart/RMChartConfig.cmake     find_package(RMChart) -> RMChart::rmchart
#   bin/rmchart-render                        (tools/render/CMakeLists.txt)
#   lib/python3/dist-packages/rmchart/        the Python module (python/CMakeLists.txt)
#   share/man/man3/rmchart.3, man5/rmchart-file.5, man1/rmchart-render.1
#                                             (gzipped where gzip is)
#   share/doc/librmchart-dev/                 README.md, STYLES.md, examples/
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

# The .pc file names the prefix the tree is installed under, as plain folders
# (prefix=/usr, libdir=${prefix}/lib/x86_64-linux-gnu), so pkg-config drops
# the system's own from its answers. It is written when the install runs:
# `cmake --install --prefix DIR` gives DIR, a staged install (DESTDIR, the
# Debian package) the prefix the files will live under. A tree moved as a
# whole keeps working through its CMake package, which is relocatable.
if(IS_ABSOLUTE "${CMAKE_INSTALL_LIBDIR}")
  set(rmchart_pc_libdir "${CMAKE_INSTALL_LIBDIR}")
else()
  set(rmchart_pc_libdir "\${prefix}/${CMAKE_INSTALL_LIBDIR}")
endif()
if(IS_ABSOLUTE "${CMAKE_INSTALL_INCLUDEDIR}")
  set(rmchart_pc_includedir "${CMAKE_INSTALL_INCLUDEDIR}")
else()
  set(rmchart_pc_includedir "\${prefix}/${CMAKE_INSTALL_INCLUDEDIR}")
endif()
if(IS_ABSOLUTE "${CMAKE_INSTALL_LIBDIR}")
  set(rmchart_pc_destination "${CMAKE_INSTALL_LIBDIR}/pkgconfig")
else()
  set(rmchart_pc_destination "\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_LIBDIR}/pkgconfig")
endif()
# Everything but the prefix now; the prefix when the install runs.
set(RMCHART_PC_PREFIX "@RMCHART_PC_PREFIX@")
set(rmchart_pc_template ${CMAKE_CURRENT_BINARY_DIR}/rmchart.pc.in)
configure_file(${CMAKE_CURRENT_SOURCE_DIR}/cmake/rmchart.pc.in ${rmchart_pc_template} @ONLY)
install(CODE "
  set(RMCHART_PC_PREFIX \"\${CMAKE_INSTALL_PREFIX}\")
  string(REGEX REPLACE \"(.)/+\$\" \"\\\\1\" RMCHART_PC_PREFIX \"\${RMCHART_PC_PREFIX}\")
  configure_file(\"${rmchart_pc_template}\" \"${CMAKE_CURRENT_BINARY_DIR}/pc/rmchart.pc\" @ONLY)
  file(INSTALL DESTINATION \"${rmchart_pc_destination}\"
    TYPE FILE FILES \"${CMAKE_CURRENT_BINARY_DIR}/pc/rmchart.pc\")"
  COMPONENT Development)

# The manual pages, compressed as Debian keeps them where gzip is at hand
# (gzip -n: no name or time stamp, so the same sources give the same bytes).
find_program(RMCHART_ENGINE_GZIP gzip)
# rmchart.3 goes with the development files, rmchart-render.1 with the tool.
foreach(page rmchart.3:man3:Development rmchart-file.5:man5:Development
             tools/render/rmchart-render.1:man1:${RMCHART_RENDER_COMPONENT})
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
# The reference, the styles and the example clients, beside the manual pages.
set(RMCHART_DEV_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/librmchart-dev)
install(FILES README.md STYLES.md DESTINATION ${RMCHART_DEV_DOC_DIR} COMPONENT Development)
install(FILES examples/CMakeLists.txt examples/pie_to_file.c examples/pie_report.cpp
  examples/pie_to_file.py
  DESTINATION ${RMCHART_DEV_DOC_DIR}/examples COMPONENT Development)
# On its own the engine brings its licence; the whole tree's packages carry it
# in their copyright files (cmake/debian/copyright).
if(PROJECT_IS_TOP_LEVEL)
  install(FILES ${CMAKE_CURRENT_SOURCE_DIR}/LICENSE DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/rmchart)
endif()
