# The Debian package, made by CPack (scripts/package runs it on a release
# build). It holds what Install.cmake installs, under /usr.

set(CPACK_PACKAGE_NAME rmchart-demo)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "RMChart pie chart demonstration")
# Debian shows the description as it is; lines stay below 80 columns.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
  "A desktop program that shows a pie chart and lets you change how it is"
  "drawn: frame and pie styles, legend, translucent and random colours, slice"
  "count and explode mode. It copies the chart to the clipboard, saves and"
  "loads chart files and exports JPEG pictures."
  "The package also holds its charting engine, the shared library librmchart"
  "with its C header, pkg-config file and CMake package, and rmchart-render,"
  "which draws chart files to JPEG, PNG, SVG and PDF pictures.")
# The maintainer named in the package and in its changelog.
set(RMCHART_PACKAGE_CONTACT "RMChart demo developers <rmchart-demo@example.org>")
set(CPACK_PACKAGE_CONTACT "${RMCHART_PACKAGE_CONTACT}")
set(CPACK_STRIP_FILES ON)

# The copyright and changelog that Debian keeps of every package; installed
# by `cmake --install` as well (on Linux and the BSDs), so every copy says
# what it is.
if(UNIX AND NOT APPLE)
  configure_file(${PROJECT_SOURCE_DIR}/cmake/debian/changelog.in ${CMAKE_BINARY_DIR}/doc/changelog @ONLY)
  rmchart_install_gzipped(${CMAKE_BINARY_DIR}/doc/changelog ${CMAKE_INSTALL_DATAROOTDIR}/doc/rmchart-demo)
  install(FILES ${PROJECT_SOURCE_DIR}/cmake/debian/copyright DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/rmchart-demo)
endif()

set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_GENERATOR DEB)
set(CPACK_SOURCE_GENERATOR "")
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/packages)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# Qt loads its platform plugins and the program maps its font faces onto
# these packages at run time; no linker sees either, so they are named here.
set(rmchart_runtime_depends "qt6-qpa-plugins, fonts-liberation2, fonts-comic-neue, fonts-comfortaa, fonts-dejavu-core")
# The libraries the binaries link (Qt, the C++ runtime, ...) are read from the
# binaries themselves where dpkg-shlibdeps is at hand, and named otherwise.
find_program(RMCHART_DPKG_SHLIBDEPS dpkg-shlibdeps)
if(RMCHART_DPKG_SHLIBDEPS)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  # librmchart travels inside the package itself.
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${CMAKE_BINARY_DIR}/lib)
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "${rmchart_runtime_depends}")
else()
  set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libqt6core6 (>= 6.4), libqt6gui6 (>= 6.4), libqt6widgets6 (>= 6.4), ${rmchart_runtime_depends}")
endif()

# librmchart lives in /usr/lib under its SONAME: the package announces it to
# dpkg-shlibdeps (shlibs) and lets ldconfig refresh its cache (trigger).
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS ON)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS_POLICY ">=")
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA ${PROJECT_SOURCE_DIR}/cmake/debian/triggers)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

include(CPack)
