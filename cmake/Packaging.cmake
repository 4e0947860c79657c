# The Debian package, made by CPack (scripts/package runs it on a release
# build). It holds what Install.cmake installs, under /usr.

set(CPACK_PACKAGE_NAME rmchart-demo)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "RMChart pie chart demonstration")
set(CPACK_PACKAGE_DESCRIPTION
  "A desktop program that shows a pie chart and lets you change how it is drawn: frame and pie styles, legend, translucent and random colours, slice count and explode mode. It copies the chart to the clipboard, saves and loads chart files and exports JPEG pictures.")
set(RMCHART_PACKAGE_CONTACT "RMChart demo developers <rmchart-demo@localhost>"
  CACHE STRING "Maintainer named in the Debian package")
set(CPACK_PACKAGE_CONTACT "${RMCHART_PACKAGE_CONTACT}")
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

include(CPack)
