# Copies a native build's asset pack and icons into the Windows program's folder.
#   cmake -DFROM=DIR -DTO=DIR -P copy_pack.cmake
file(GLOB pack LIST_DIRECTORIES false ${FROM}/*.shk ${FROM}/*.shj ${FROM}/*.shp ${FROM}/*.shw)
if(NOT pack)
  message(FATAL_ERROR "No asset pack in ${FROM}: build it natively first (cmake --build --preset default --target asset_pack).")
endif()
file(COPY ${pack} DESTINATION ${TO})
file(COPY ${FROM}/icons DESTINATION ${TO})
