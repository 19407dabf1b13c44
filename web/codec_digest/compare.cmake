# Fails unless the native and the WebAssembly codecs give the same digests.
# -DNATIVE=program -DWASM=program.js -DNODE=node -DPACK=dir -DSCRATCH=dir
execute_process(COMMAND ${NATIVE} ${PACK} ${SCRATCH}/native OUTPUT_VARIABLE native RESULT_VARIABLE native_status)
execute_process(COMMAND ${NODE} --no-experimental-fetch ${WASM} ${PACK} ${SCRATCH}/wasm
                OUTPUT_VARIABLE wasm RESULT_VARIABLE wasm_status)
if(NOT native_status EQUAL 0 OR NOT wasm_status EQUAL 0)
  message(FATAL_ERROR "a run failed: native ${native_status}, wasm ${wasm_status}")
endif()
if(native MATCHES "failed" OR NOT native MATCHES "png [1-9]")
  message(FATAL_ERROR "the native codecs refused a picture of the pack:\n${native}")
endif()
if(NOT native STREQUAL wasm)
  message(FATAL_ERROR "the codecs differ\nnative:\n${native}\nwasm:\n${wasm}")
endif()
string(REGEX MATCHALL "\n" lines "${native}")
list(LENGTH lines count)
message(STATUS "${count} decodes identical, with their checksums and PNGs")
