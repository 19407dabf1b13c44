# tidewick_web_program(TARGET): links TARGET as the program the page runs: for
# browsers only, on the page backend, installed with its pack in
# /share/tidewick/ and what it writes kept in /save. ASYNCIFY lets the
# program's waits (sleeps, message boxes, the message loop, fsync) hand the
# thread back to the browser; the page stops the program at one of them.
function(tidewick_web_program target)
  set(scripts save_store.pre.js save_folder.pre.js page_events.pre.js sound_output.pre.js message_box.pre.js
              stop.pre.js)
  target_link_libraries(${target} PRIVATE platform_web_backend)
  target_link_options(${target} PRIVATE
    -sENVIRONMENT=web -sFORCE_FILESYSTEM=1 -lidbfs.js -sALLOW_MEMORY_GROWTH=1
    -sASYNCIFY=1 -sASYNCIFY_STACK_SIZE=65536
    "SHELL:--js-library ${PROJECT_SOURCE_DIR}/web/program/save_flush.lib.js")
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${PROJECT_SOURCE_DIR}/web/program/save_flush.lib.js)
  foreach(script IN LISTS scripts)
    target_link_options(${target} PRIVATE "SHELL:--pre-js ${PROJECT_SOURCE_DIR}/web/program/${script}")
    set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${PROJECT_SOURCE_DIR}/web/program/${script})
  endforeach()
endfunction()
