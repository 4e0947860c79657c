# Where `cmake --install` puts the program under the chosen prefix:
#   bin/rmchart-demo, bin/rmchart-render     the program and the render tool
#   lib/librmchart.so.1 and the engine's header, pkg-config file and CMake
#   package                                  rmchart/cmake/RMChartInstall.cmake
#   share/rmchart-demo/paper.jpg             the program's data folder
#   share/applications/rmchart-demo.desktop  the menu entry "RMChart v1.0"
#   share/icons/hicolor/<n>x<n>/apps/rmchart-demo.png, scalable/apps/rmchart-demo.svg
#                                            the icon "QWIC"
#   share/metainfo/org.example.rmchart_demo.metainfo.xml  what software centres list
#   share/man/man1/rmchart-demo.1.gz         the program's manual page (the
#                                            engine installs rmchart-render
#                                            with rmchart-render.1, and rmchart.3)
#   share/doc/<package>/copyright, changelog.gz           (Packaging.cmake)
# (lib/ is CMAKE_INSTALL_LIBDIR: lib/<multiarch> under /usr on Debian.)
# Installed into a folder the system's loader searches (the Debian package),
# the programs find the engine there and carry no run path; anywhere else they
# find it through a run path relative to themselves (bin/../lib), so an
# installed copy works wherever the prefix points.
#
# Install components, one per Debian package (Packaging.cmake): the engine's
# rules install the library under the default component and its development
# files under "Development"; everything here is the program's, "Program".
# Included at the end of the top-level configure, when every target exists.

set(RMCHART_INSTALL_BINDIR ${CMAKE_INSTALL_BINDIR})
set(RMCHART_INSTALL_LIBDIR ${CMAKE_INSTALL_LIBDIR})
if(NOT DEFINED RMCHART_DATA_DIR)
  set(RMCHART_DATA_DIR share/rmchart-demo)
endif()

set(RMCHART_PROGRAM_COMPONENT Program)
# rmchart-render is installed by the engine's own rules (rmchart/tools/render),
# with the same run path rule, into this component.
rmchart_set_install_run_path(rmchart-demo)  # rmchart/cmake/RMChartRunPath.cmake
install(TARGETS rmchart-demo RUNTIME DESTINATION ${RMCHART_INSTALL_BINDIR}
  COMPONENT ${RMCHART_PROGRAM_COMPONENT})

# The render tool reads background pictures the way the program does.
if(TARGET rmchart-render AND TARGET rmchart-data)
  add_dependencies(rmchart-render rmchart-data)
endif()

install(FILES ${PROJECT_SOURCE_DIR}/resources/paper.jpg DESTINATION ${RMCHART_DATA_DIR}
  COMPONENT ${RMCHART_PROGRAM_COMPONENT})

# Menu entry and icon for freedesktop desktops (Linux and the BSDs), and the
# manual pages.
if(UNIX AND NOT APPLE)
  # rmchart_install_gzipped(<file> <destination> <component>): installs
  # <file>.gz, compressed at build time, as Debian keeps manual pages and
  # changelogs. gzip -n stores no name or time stamp, so the same sources give
  # the same bytes.
  find_program(RMCHART_GZIP gzip REQUIRED)
  function(rmchart_install_gzipped file destination component)
    get_filename_component(name ${file} NAME)
    set(packed_dir ${CMAKE_BINARY_DIR}/gzipped)
    add_custom_command(OUTPUT ${packed_dir}/${name}.gz
      COMMAND ${CMAKE_COMMAND} -E copy ${file} ${packed_dir}/${name}
      COMMAND ${RMCHART_GZIP} -9nf ${packed_dir}/${name}
      DEPENDS ${file}
      VERBATIM)
    if(NOT TARGET rmchart-gzip-${name})
      add_custom_target(rmchart-gzip-${name} ALL DEPENDS ${packed_dir}/${name}.gz)
    endif()
    install(FILES ${packed_dir}/${name}.gz DESTINATION ${destination} COMPONENT ${component})
  endfunction()
  rmchart_install_gzipped(${PROJECT_SOURCE_DIR}/docs/man/rmchart-demo.1 ${CMAKE_INSTALL_MANDIR}/man1
    ${RMCHART_PROGRAM_COMPONENT})

  install(FILES ${PROJECT_SOURCE_DIR}/resources/rmchart-demo.desktop DESTINATION share/applications
    COMPONENT ${RMCHART_PROGRAM_COMPONENT})
  install(FILES ${PROJECT_SOURCE_DIR}/resources/org.example.rmchart_demo.metainfo.xml
    DESTINATION share/metainfo COMPONENT ${RMCHART_PROGRAM_COMPONENT})
  foreach(size 16 24 32 48 64 128 256)
    install(FILES ${PROJECT_SOURCE_DIR}/resources/QWIC_${size}.png
      DESTINATION share/icons/hicolor/${size}x${size}/apps
      RENAME rmchart-demo.png
      COMPONENT ${RMCHART_PROGRAM_COMPONENT})
  endforeach()
  install(FILES ${PROJECT_SOURCE_DIR}/resources/QWIC.svg
    DESTINATION share/icons/hicolor/scalable/apps
    RENAME rmchart-demo.svg
    COMPONENT ${RMCHART_PROGRAM_COMPONENT})
endif()
