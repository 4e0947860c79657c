# Where `cmake --install` puts the program under the chosen prefix:
#   bin/rmchart-demo, bin/rmchart-render     the program and the render tool
#   lib/librmchart.so.1 and the engine's header, pkg-config file and CMake
#   package                                  rmchart/cmake/RMChartInstall.cmake
#   share/rmchart-demo/paper.jpg             the program's data folder
#   share/applications/rmchart-demo.desktop  the menu entry "RMChart v1.0"
#   share/icons/hicolor/<n>x<n>/apps/rmchart-demo.png   the icon "QWIC"
#   share/man/man1/rmchart-demo.1.gz         the program's manual page (the
#                                            engine installs rmchart-render.1
#                                            and rmchart.3 itself)
#   share/doc/rmchart-demo/copyright, changelog.gz        (Packaging.cmake)
# The programs find the engine through a run path relative to themselves
# (bin/../lib), so an installed copy works wherever the prefix points.
# Included at the end of the top-level configure, when every target exists.

set(RMCHART_INSTALL_BINDIR ${CMAKE_INSTALL_BINDIR})
set(RMCHART_INSTALL_LIBDIR ${CMAKE_INSTALL_LIBDIR})
if(NOT DEFINED RMCHART_DATA_DIR)
  set(RMCHART_DATA_DIR share/rmchart-demo)
endif()

if(APPLE)
  set(rmchart_origin "@loader_path")
else()
  set(rmchart_origin "$ORIGIN")
endif()

# (rmchart-render is installed by the engine's own rules, run path and all.)
set_target_properties(rmchart-demo PROPERTIES INSTALL_RPATH "${rmchart_origin}/../${RMCHART_INSTALL_LIBDIR}")
install(TARGETS rmchart-demo RUNTIME DESTINATION ${RMCHART_INSTALL_BINDIR})

# The render tool reads background pictures the way the program does.
if(TARGET rmchart-render AND TARGET rmchart-data)
  add_dependencies(rmchart-render rmchart-data)
endif()

install(FILES ${PROJECT_SOURCE_DIR}/resources/paper.jpg DESTINATION ${RMCHART_DATA_DIR})

# Menu entry and icon for freedesktop desktops (Linux and the BSDs), and the
# manual pages.
if(UNIX AND NOT APPLE)
  # rmchart_install_gzipped(<file> <destination>): installs <file>.gz,
  # compressed at build time, as Debian keeps manual pages and changelogs.
  # gzip -n stores no name or time stamp, so the same sources give the same
  # bytes.
  find_program(RMCHART_GZIP gzip REQUIRED)
  function(rmchart_install_gzipped file destination)
    get_filename_component(name ${file} NAME)
    set(packed_dir ${CMAKE_BINARY_DIR}/gzipped)
    add_custom_command(OUTPUT ${packed_dir}/${name}.gz
      COMMAND ${CMAKE_COMMAND} -E copy ${file} ${packed_dir}/${name}
      COMMAND ${RMCHART_GZIP} -9nf ${packed_dir}/${name}
      DEPENDS ${file}
      VERBATIM)
    add_custom_target(rmchart-gzip-${name} ALL DEPENDS ${packed_dir}/${name}.gz)
    install(FILES ${packed_dir}/${name}.gz DESTINATION ${destination})
  endfunction()
  rmchart_install_gzipped(${PROJECT_SOURCE_DIR}/docs/man/rmchart-demo.1 ${CMAKE_INSTALL_MANDIR}/man1)

  install(FILES ${PROJECT_SOURCE_DIR}/resources/rmchart-demo.desktop DESTINATION share/applications)
  foreach(size 16 32 48)
    install(FILES ${PROJECT_SOURCE_DIR}/resources/QWIC_${size}.png
      DESTINATION share/icons/hicolor/${size}x${size}/apps
      RENAME rmchart-demo.png)
  endforeach()
endif()
