# Debian's mingw-w64 (posix threads, for std::thread) building for 64-bit Windows.
# The C libraries come from scripts/windows-libs.sh in build/windows-deps;
# programs the build runs, the tests among them, run under Wine.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(TIDEWICK_MINGW x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${TIDEWICK_MINGW}-gcc-posix)
set(CMAKE_CXX_COMPILER ${TIDEWICK_MINGW}-g++-posix)
set(CMAKE_RC_COMPILER ${TIDEWICK_MINGW}-windres)
if(NOT TIDEWICK_WINDOWS_DEPS)
  get_filename_component(TIDEWICK_WINDOWS_DEPS ${CMAKE_CURRENT_LIST_DIR}/../build/windows-deps ABSOLUTE)
endif()
set(TIDEWICK_WINDOWS_DEPS ${TIDEWICK_WINDOWS_DEPS} CACHE PATH "the C libraries built for Windows")
# Only the libraries built for this, never a stray mingw package's.
set(CMAKE_FIND_ROOT_PATH ${TIDEWICK_WINDOWS_DEPS} /usr/${TIDEWICK_MINGW})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(ENV{PKG_CONFIG_LIBDIR} ${TIDEWICK_WINDOWS_DEPS}/lib/pkgconfig)
set(ENV{PKG_CONFIG_PATH} "")
find_program(TIDEWICK_WINE NAMES wine64 wine PATHS /usr/lib/wine NO_CMAKE_FIND_ROOT_PATH)
if(TIDEWICK_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${TIDEWICK_WINE})
endif()
# Listing a test program's cases runs it under Wine: done when the tests run, not at every build.
set(CMAKE_GTEST_DISCOVER_TESTS_DISCOVERY_MODE PRE_TEST)
