# Readies OUT for serving (less the files matching LEAVE_OUT): writes the service worker from TEMPLATE with every
# file of the page and a version that changes with any of them, then puts a
# brotli and a gzip copy beside each file that lacks current ones (brotli's
# quality 9 with a large window: nearly its best on the pack, in under a second).
file(GLOB_RECURSE files RELATIVE ${OUT} ${OUT}/*)
list(FILTER files EXCLUDE REGEX "(\\.(gz|br)$|^sw\\.js$|(^|/)\\.)")
# Programs for node that share the folder are no part of the page.
list(FILTER files EXCLUDE REGEX "${LEAVE_OUT}")
list(SORT files)
set(digests)
set(quoted "\"./\"")
foreach(file IN LISTS files)
  file(SHA256 ${OUT}/${file} digest)
  string(APPEND digests "${file} ${digest}\n")
  string(APPEND quoted ", \"${file}\"")
endforeach()
string(SHA256 version "${digests}")
string(SUBSTRING ${version} 0 16 TIDEWICK_WEB_VERSION)
set(TIDEWICK_WEB_FILES ${quoted})
configure_file(${TEMPLATE} ${OUT}/sw.js @ONLY)

foreach(file IN LISTS files ITEMS sw.js)
  if(NOT EXISTS ${OUT}/${file}.gz OR ${OUT}/${file} IS_NEWER_THAN ${OUT}/${file}.gz)
    execute_process(COMMAND gzip -9 -n -k -f ${OUT}/${file} COMMAND_ERROR_IS_FATAL ANY)
  endif()
  if(NOT EXISTS ${OUT}/${file}.br OR ${OUT}/${file} IS_NEWER_THAN ${OUT}/${file}.br)
    execute_process(COMMAND brotli -q 9 --lgwin=24 -k -f ${OUT}/${file} COMMAND_ERROR_IS_FATAL ANY)
  endif()
endforeach()
