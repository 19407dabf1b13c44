# The browser build: KQLib in WebAssembly, libjpeg-turbo, zlib and libpng from
# build/web-deps (scripts/web-libs.sh), and the asset pack drawn by a native
# build of the generator. The page and its programs are in web/.
set(TIDEWICK_WEB_DEPS ${PROJECT_SOURCE_DIR}/build/web-deps CACHE PATH "the C libraries built for WebAssembly")
list(PREPEND CMAKE_FIND_ROOT_PATH ${TIDEWICK_WEB_DEPS})
find_package(JPEG)
find_package(PNG)
find_package(ZLIB)
if(NOT JPEG_FOUND OR NOT PNG_FOUND OR NOT ZLIB_FOUND)
  message(FATAL_ERROR "the C libraries for WebAssembly are not all in ${TIDEWICK_WEB_DEPS}: run scripts/web-deps.sh")
endif()
find_program(TIDEWICK_NODE node REQUIRED)

# Until the platform builds per backend, KQLib sees only its headers here.
add_library(platform INTERFACE)
target_include_directories(platform INTERFACE $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}/platform/include>)
install(TARGETS platform EXPORT kqlibTargets)
add_subdirectory(kqlib)

# The native half: this same project built for the host, only as far as the pack.
include(ExternalProject)
set(TIDEWICK_NATIVE_DIR ${PROJECT_BINARY_DIR}/native)
set(TIDEWICK_NATIVE_PACK ${TIDEWICK_NATIVE_DIR}/out)
ExternalProject_Add(native_pack
  SOURCE_DIR ${PROJECT_SOURCE_DIR}
  BINARY_DIR ${TIDEWICK_NATIVE_DIR}
  CMAKE_ARGS -DCMAKE_BUILD_TYPE=Release -DTIDEWICK_TESTS=OFF -DTIDEWICK_BENCH=OFF
  BUILD_COMMAND ${CMAKE_COMMAND} --build <BINARY_DIR> --target asset_pack
  INSTALL_COMMAND ""
  BUILD_ALWAYS ON
  BUILD_BYPRODUCTS ${TIDEWICK_NATIVE_PACK}/.asset-pack.stamp)

include(cmake/web-program.cmake)
enable_testing()
add_subdirectory(web)
