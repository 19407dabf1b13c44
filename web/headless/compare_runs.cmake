# Fails unless the native program and the WebAssembly one under node, each run
# on SCRIPT in a fresh copy of the pack, end alike and leave byte-identical
# traces, written files and screenshots.
# -DNATIVE=program -DWASM=program.js -DNODE=node -DPACK=dir -DSCRIPT=file -DWORK=dir
file(GLOB pack ${PACK}/*.shk ${PACK}/*.shj ${PACK}/*.shp ${PACK}/*.shw)
foreach(side native wasm)
  file(REMOVE_RECURSE ${WORK}/${side})
  file(MAKE_DIRECTORY ${WORK}/${side})
  file(COPY ${pack} DESTINATION ${WORK}/${side})
endforeach()
set(arguments --headless --dir . --script ${SCRIPT} --trace trace.txt)
execute_process(COMMAND ${NATIVE} ${arguments} WORKING_DIRECTORY ${WORK}/native RESULT_VARIABLE native_status)
execute_process(COMMAND ${NODE} --no-experimental-fetch ${WASM} ${arguments}
                WORKING_DIRECTORY ${WORK}/wasm RESULT_VARIABLE wasm_status)
if(NOT native_status STREQUAL wasm_status)
  message(FATAL_ERROR "the runs ended differently: native ${native_status}, wasm ${wasm_status}")
endif()

foreach(side native wasm)
  file(GLOB_RECURSE ${side}_made RELATIVE ${WORK}/${side} ${WORK}/${side}/*)
  list(FILTER ${side}_made EXCLUDE REGEX "\\.sh[kjpw]$")
  list(SORT ${side}_made)
endforeach()
if(NOT native_made STREQUAL wasm_made)
  message(FATAL_ERROR "different files made: native ${native_made}, wasm ${wasm_made}")
endif()
foreach(file IN LISTS native_made)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${WORK}/native/${file} ${WORK}/wasm/${file}
                  RESULT_VARIABLE differs)
  if(differs)
    message(FATAL_ERROR "${file} differs between ${WORK}/native and ${WORK}/wasm")
  endif()
endforeach()
file(STRINGS ${WORK}/native/trace.txt events)
list(LENGTH events count)
message(STATUS "${count} trace events and ${native_made} identical")
