# The browser build: KQLib in WebAssembly, libjpeg-turbo, zlib, libpng and libdeflate from
# build/web-deps (scripts/web-libs.sh), and the asset pack drawn by a native
# build of the generator. The page and its programs are in web/.
set(TIDEWICK_WEB_DEPS ${PROJECT_SOURCE_DIR}/build/web-deps CACHE PATH "the C libraries built for WebAssembly")
list(PREPEND CMAKE_FIND_ROOT_PATH ${TIDEWICK_WEB_DEPS})
find_package(JPEG)
find_package(PNG)
find_package(ZLIB)
find_package(Libdeflate)
if(NOT JPEG_FOUND OR NOT PNG_FOUND OR NOT ZLIB_FOUND OR NOT Libdeflate_FOUND)
  message(FATAL_ERROR "the C libraries for WebAssembly are not all in ${TIDEWICK_WEB_DEPS}: run scripts/web-deps.sh")
endif()
find_program(TIDEWICK_NODE node REQUIRED)

add_subdirectory(platform)
add_subdirectory(kqlib)
add_subdirectory(game)

# The native half: this same project built for the host, as far as the pack
# and the program the headless one is compared with.
include(ExternalProject)
set(TIDEWICK_NATIVE_DIR ${PROJECT_BINARY_DIR}/native)
set(TIDEWICK_NATIVE_PACK ${TIDEWICK_NATIVE_DIR}/out)
ExternalProject_Add(native_build
  SOURCE_DIR ${PROJECT_SOURCE_DIR}
  BINARY_DIR ${TIDEWICK_NATIVE_DIR}
  CMAKE_ARGS -DCMAKE_BUILD_TYPE=Release -DTIDEWICK_TESTS=OFF -DTIDEWICK_BENCH=OFF
  BUILD_COMMAND ${CMAKE_COMMAND} --build <BINARY_DIR> --target asset_pack tidewick
  INSTALL_COMMAND ""
  BUILD_ALWAYS ON
  BUILD_BYPRODUCTS ${TIDEWICK_NATIVE_PACK}/.asset-pack.stamp ${TIDEWICK_NATIVE_PACK}/tidewick)

include(cmake/web-program.cmake)
enable_testing()
add_subdirectory(web)
