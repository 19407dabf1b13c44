# tidewick_web_program(TARGET): links TARGET as a program the page runs: for
# browsers only, the asset pack mountable at /pack, the save folder at /save.
function(tidewick_web_program target)
  target_link_options(${target} PRIVATE
    -sENVIRONMENT=web -sFORCE_FILESYSTEM=1 -lidbfs.js
    "SHELL:--pre-js ${PROJECT_SOURCE_DIR}/web/program/save_folder.pre.js")
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${PROJECT_SOURCE_DIR}/web/program/save_folder.pre.js)
endfunction()
