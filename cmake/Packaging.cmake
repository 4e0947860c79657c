# The Debian packages, made by CPack (scripts/package runs it on a release
# build configured for /usr). One package per install component, as Debian
# splits every library:
#   rmchart-demo      the program, its data, menu entry, icons, metainfo and
#                     manual page (component Program, Install.cmake); it runs
#                     on librmchart1's library
#   librmchart1       the engine's run-time library, librmchart.so.1 (the
#                     engine's default component), with its shlibs and symbols
#                     files and an ldconfig trigger
#   librmchart-dev    the engine's header, .so link, pkg-config file, CMake
#                     package, manual pages, README, STYLES.md and examples
#                     (component Development)
#   rmchart-tools     rmchart-render and its manual page (component Tools)
#   python3-rmchart   the Python module rmchart (component Python)
# Every package carries the library's version, which rmchart/include/rmchart.h
# sets (rmchart/CMakeLists.txt reads it from there).

set(CPACK_PACKAGE_NAME rmchart-demo)
get_target_property(RMCHART_PACKAGE_VERSION rmchart VERSION)
set(CPACK_PACKAGE_VERSION ${RMCHART_PACKAGE_VERSION})
# The maintainer named in the packages and in their changelog.
set(RMCHART_PACKAGE_CONTACT "RMChart demo developers <rmchart-demo@example.org>")
set(CPACK_PACKAGE_CONTACT "${RMCHART_PACKAGE_CONTACT}")
# Stripped as Debian strips (cmake/debian/strip.cmake), after the staging
# install, rather than by CMake's install-time strip, which leaves the
# compilers' notes in.
find_program(CPACK_RMCHART_STRIP NAMES ${CMAKE_STRIP} strip)
if(CPACK_RMCHART_STRIP)
  set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/debian/strip.cmake)
else()
  set(CPACK_STRIP_FILES ON)
endif()

set(rmchart_library_component Unspecified)
set(rmchart_components ${RMCHART_PROGRAM_COMPONENT} ${rmchart_library_component} Development
  ${RMCHART_RENDER_COMPONENT} ${RMCHART_PYTHON_COMPONENT})
set(rmchart_package_${RMCHART_PROGRAM_COMPONENT} rmchart-demo)
set(rmchart_package_${rmchart_library_component} librmchart1)
set(rmchart_package_Development librmchart-dev)
set(rmchart_package_${RMCHART_RENDER_COMPONENT} rmchart-tools)
set(rmchart_package_${RMCHART_PYTHON_COMPONENT} python3-rmchart)

# The copyright and changelog that Debian keeps of every package; installed
# by `cmake --install` as well (on Linux and the BSDs), so every copy says
# what it is.
if(UNIX AND NOT APPLE)
  configure_file(${PROJECT_SOURCE_DIR}/cmake/debian/changelog.in ${CMAKE_BINARY_DIR}/doc/changelog @ONLY)
  foreach(component IN LISTS rmchart_components)
    set(doc_dir ${CMAKE_INSTALL_DATAROOTDIR}/doc/${rmchart_package_${component}})
    rmchart_install_gzipped(${CMAKE_BINARY_DIR}/doc/changelog ${doc_dir} ${component})
    install(FILES ${PROJECT_SOURCE_DIR}/cmake/debian/copyright DESTINATION ${doc_dir}
      COMPONENT ${component})
  endforeach()
endif()

set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_GENERATOR DEB)
set(CPACK_SOURCE_GENERATOR "")
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/packages)

set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL ${rmchart_components})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SOURCE rmchart-demo)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(rmchart_exact_version "${CPACK_PACKAGE_VERSION}")
set(rmchart_library_depends "librmchart1 (= ${rmchart_exact_version})")
# The programs and the module use the C calls alone: this release's library
# or any later 1.x.
set(rmchart_library_client_depends "librmchart1 (>= ${rmchart_exact_version})")

# Debian shows the descriptions as they are; lines stay below 80 columns.
string(JOIN "\n" CPACK_DEBIAN_PROGRAM_DESCRIPTION
  "RMChart pie chart demonstration"
  "A desktop program that shows a pie chart and lets you change how it is"
  "drawn: frame and pie styles, legend, translucent and random colours, slice"
  "count and explode mode. It copies the chart to the clipboard, saves and"
  "loads chart files and exports JPEG pictures."
  ""
  "It draws with the charting engine of librmchart1.")
string(JOIN "\n" CPACK_DEBIAN_UNSPECIFIED_DESCRIPTION
  "pie and doughnut charting engine - run-time library"
  "librmchart draws pie and doughnut charts with captions and legends into"
  "windows, pictures and the clipboard, and writes and reads chart files,"
  "behind a C interface."
  ""
  "This package holds the shared library.")
string(JOIN "\n" CPACK_DEBIAN_DEVELOPMENT_DESCRIPTION
  "pie and doughnut charting engine - development files"
  "librmchart draws pie and doughnut charts with captions and legends into"
  "windows, pictures and the clipboard, and writes and reads chart files,"
  "behind a C interface."
  ""
  "This package holds the C header, the pkg-config file, the CMake package,"
  "the manual pages rmchart(3) and rmchart-file(5), the reference and the"
  "example clients in C, C++ and Python for programs that use the library.")
string(JOIN "\n" CPACK_DEBIAN_TOOLS_DESCRIPTION
  "pie and doughnut charting engine - command-line tools"
  "rmchart-render draws pie and doughnut charts without a display: from chart"
  "files, or from data in CSV or JSON with a title, style, legend and value"
  "labels given on the command line, to PNG, JPEG, SVG and PDF pictures, at"
  "any pixel density.")
string(JOIN "\n" CPACK_DEBIAN_PYTHON_DESCRIPTION
  "pie and doughnut charting engine - Python 3 module"
  "The module rmchart draws pie and doughnut charts from Python: a list of"
  "numbers (or a numpy array) and their names in, PNG, JPEG, SVG, PDF or raw"
  "pixels out, with titles, legends, value labels and styles given by name."
  "It calls librmchart through ctypes and has no compiled part.")

set(CPACK_DEBIAN_PROGRAM_PACKAGE_NAME rmchart-demo)
set(CPACK_DEBIAN_PROGRAM_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_UNSPECIFIED_PACKAGE_NAME librmchart1)
set(CPACK_DEBIAN_UNSPECIFIED_PACKAGE_SECTION libs)
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_NAME librmchart-dev)
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_SECTION libdevel)
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_DEPENDS "${rmchart_library_depends}")
set(CPACK_DEBIAN_TOOLS_PACKAGE_NAME rmchart-tools)
set(CPACK_DEBIAN_TOOLS_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PYTHON_PACKAGE_NAME python3-rmchart)
set(CPACK_DEBIAN_PYTHON_PACKAGE_SECTION python)
set(CPACK_DEBIAN_PYTHON_PACKAGE_ARCHITECTURE all)
set(CPACK_DEBIAN_PYTHON_PACKAGE_DEPENDS "python3, ${rmchart_library_client_depends}")
set(CPACK_DEBIAN_PYTHON_PACKAGE_SUGGESTS "python3-numpy")

# Qt loads its platform plugins and the program maps its font faces onto
# these packages at run time; no linker sees either, so they are named here.
set(rmchart_runtime_depends
  "${rmchart_library_client_depends}, qt6-qpa-plugins, fonts-liberation2, fonts-comic-neue, fonts-comfortaa, fonts-dejavu-core")
# The tool draws with the engine's offscreen application (its platform
# plugin is in libqt6gui6) and the engine's default face.
set(rmchart_tools_depends "${rmchart_library_client_depends}, fonts-liberation2")
# The libraries the binaries link (Qt, the C++ runtime, ...) are read from the
# binaries themselves where dpkg-shlibdeps is at hand, and named otherwise.
find_program(RMCHART_DPKG_SHLIBDEPS dpkg-shlibdeps)
if(RMCHART_DPKG_SHLIBDEPS)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  # librmchart comes from librmchart1, named above.
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${CMAKE_BINARY_DIR}/lib)
  set(CPACK_DEBIAN_PROGRAM_PACKAGE_DEPENDS "${rmchart_runtime_depends}")
  set(CPACK_DEBIAN_TOOLS_PACKAGE_DEPENDS "${rmchart_tools_depends}")
else()
  set(CPACK_DEBIAN_PROGRAM_PACKAGE_DEPENDS
    "libqt6core6 (>= 6.4), libqt6gui6 (>= 6.4), libqt6widgets6 (>= 6.4), ${rmchart_runtime_depends}")
  set(CPACK_DEBIAN_TOOLS_PACKAGE_DEPENDS
    "libqt6core6 (>= 6.4), libqt6gui6 (>= 6.4), libqt6svg6 (>= 6.4), ${rmchart_tools_depends}")
  set(CPACK_DEBIAN_UNSPECIFIED_PACKAGE_DEPENDS
    "libqt6core6 (>= 6.4), libqt6gui6 (>= 6.4), libqt6svg6 (>= 6.4), libjpeg62-turbo, libdeflate0")
endif()
# The faces the engine falls back to for the scripts the chart faces lack
# (render/text/FontCache.cpp): without them those texts draw as boxes, but
# the library works, so they are recommended rather than required.
set(rmchart_script_fonts
  "fonts-noto-cjk, fonts-lohit-deva | fonts-noto-core, fonts-noto-color-emoji | fonts-symbola")
set(CPACK_DEBIAN_UNSPECIFIED_PACKAGE_RECOMMENDS "${rmchart_script_fonts}")
set(CPACK_DEBIAN_PROGRAM_PACKAGE_RECOMMENDS "${rmchart_script_fonts}")

# librmchart1 announces its library to dpkg-shlibdeps of other packages
# (shlibs and symbols, the latter made from the built library's exports) and
# lets ldconfig refresh its cache through a trigger.
set(rmchart_control_dir ${CMAKE_BINARY_DIR}/debian)
file(WRITE ${rmchart_control_dir}/shlibs "librmchart 1 ${rmchart_package_${rmchart_library_component}} (>= ${rmchart_exact_version})\n")
find_program(RMCHART_NM NAMES ${CMAKE_NM} nm)
if(RMCHART_NM AND TARGET rmchart)
  add_custom_command(OUTPUT ${rmchart_control_dir}/symbols
    COMMAND ${CMAKE_COMMAND} -DLIBRARY=$<TARGET_FILE:rmchart> -DNM=${RMCHART_NM}
      -DVERSION=${rmchart_exact_version} -DOUTPUT=${rmchart_control_dir}/symbols
      -P ${PROJECT_SOURCE_DIR}/cmake/debian/symbols.cmake
    DEPENDS rmchart ${PROJECT_SOURCE_DIR}/cmake/debian/symbols.cmake
    COMMENT "Listing librmchart's exported RMC_* functions for its symbols file"
    VERBATIM)
  add_custom_target(rmchart-debian-symbols ALL DEPENDS ${rmchart_control_dir}/symbols)
  set(rmchart_symbols ${rmchart_control_dir}/symbols)
endif()
set(CPACK_DEBIAN_UNSPECIFIED_PACKAGE_CONTROL_EXTRA
  ${rmchart_control_dir}/shlibs ${rmchart_symbols} ${PROJECT_SOURCE_DIR}/cmake/debian/triggers)
# CPack adds ldconfig calls of its own in maintainer scripts all the same;
# they go once the package is made (cmake/debian/ldconfig-scripts.cmake).
find_program(CPACK_RMCHART_DPKG_DEB dpkg-deb)
if(CPACK_RMCHART_DPKG_DEB)
  set(CPACK_RMCHART_LIBRARY_PACKAGE ${rmchart_package_${rmchart_library_component}})
  set(CPACK_POST_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/debian/ldconfig-scripts.cmake)
endif()

include(CPack)
