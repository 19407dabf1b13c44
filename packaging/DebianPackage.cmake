# `cpack -G DEB`: the game for players (runtime) and KQLib's headers and CMake
# package for developers (development), each a package installing under /usr.
set(CPACK_GENERATOR DEB)
set(CPACK_SOURCE_GENERATOR TGZ)
set(CPACK_PACKAGE_NAME tidewick)
set(CPACK_PACKAGE_VENDOR "The Tidewick developers")
set(CPACK_PACKAGE_CONTACT "The Tidewick developers <developers@tidewick.org>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_COMPONENTS_ALL runtime development)
set(CPACK_COMPONENT_DEVELOPMENT_DEPENDS runtime)

set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS ON)
set(CPACK_DEBIAN_ENABLE_COMPONENT_DEPENDS ON)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://tidewick.org/)

set(CPACK_DEBIAN_RUNTIME_PACKAGE_NAME tidewick)
set(CPACK_DEBIAN_RUNTIME_PACKAGE_SECTION games)
# The libraries sit in the linker's own folder, so its cache follows them.
set(CPACK_DEBIAN_RUNTIME_PACKAGE_CONTROL_EXTRA ${CMAKE_CURRENT_LIST_DIR}/triggers)
# Control files get Debian's modes, not whatever the checkout's umask gave them.
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_RUNTIME_DESCRIPTION "calm freshwater fishing game for a small stylus screen
Choose one of four fishing spots and a time of day, pick a bait and a float,
cast, strike when a fish bites and play it against the tension of the line
until it is landed. Catches earn points that pay for better bait; an outing
can be saved and resumed.

Includes the asset pack, the KQLib graphics and sound library the game runs
on, and kqconvert, which converts pictures and sounds to the pack's formats.")

set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_NAME libkqlib-dev)
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_SECTION libdevel)
set(CPACK_DEBIAN_DEVELOPMENT_DESCRIPTION "KQLib 16-bit graphics and sound library - development files
KQLib composes 240 x 320 pictures in 16-bit colour, loads the Tidewick image,
palette and JPEG files, and plays sounds. This package holds its header, the
platform headers it includes, and its CMake package.")

include(CPack)
