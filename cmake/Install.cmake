# Where `cmake --install` puts the program under the chosen prefix:
#   bin/rmchart-demo, bin/rmchart-render     the program and the render tool
#   lib/librmchart.so.1 and the engine's header, pkg-config file and CMake
#   package                                  rmchart/cmake/RMChartInstall.cmake
#   share/rmchart-demo/paper.jpg             the program's data folder
#   share/applications/rmchart-demo.desktop  the menu entry "RMChart v1.0"
#   share/icons/hicolor/<n>x<n>/apps/rmchart-demo.png   the icon "QWIC"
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

foreach(program rmchart-demo rmchart-render)
  if(TARGET ${program})
    set_target_properties(${program} PROPERTIES INSTALL_RPATH "${rmchart_origin}/../${RMCHART_INSTALL_LIBDIR}")
    install(TARGETS ${program} RUNTIME DESTINATION ${RMCHART_INSTALL_BINDIR})
  endif()
endforeach()

# The render tool reads background pictures the way the program does.
if(TARGET rmchart-render AND TARGET rmchart-data)
  add_dependencies(rmchart-render rmchart-data)
endif()

install(FILES ${PROJECT_SOURCE_DIR}/resources/paper.jpg DESTINATION ${RMCHART_DATA_DIR})

# Menu entry and icon for freedesktop desktops (Linux and the BSDs).
if(UNIX AND NOT APPLE)
  install(FILES ${PROJECT_SOURCE_DIR}/resources/rmchart-demo.desktop DESTINATION share/applications)
  foreach(size 16 32 48)
    install(FILES ${PROJECT_SOURCE_DIR}/resources/QWIC_${size}.png
      DESTINATION share/icons/hicolor/${size}x${size}/apps
      RENAME rmchart-demo.png)
  endforeach()
endif()
