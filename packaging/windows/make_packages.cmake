# Lays out the portable folder from the build's out/ and packs it twice: as
# a zip and as the installer. Run by the windows_packages target.
set(name Tidewick-${VERSION}-win64)
set(stage ${OUT}/${name})
file(REMOVE_RECURSE ${stage} ${OUT}/${name}.zip ${OUT}/${name}-setup.exe)
file(MAKE_DIRECTORY ${stage})

file(GLOB dlls LIST_DIRECTORIES false ${OUT}/*.dll)
file(GLOB pack LIST_DIRECTORIES false ${OUT}/*.shk ${OUT}/*.shj ${OUT}/*.shp ${OUT}/*.shw)
file(COPY ${OUT}/tidewick.exe ${dlls} ${pack} DESTINATION ${stage})
# Line ends a Windows editor shows as lines.
foreach(text README.md LICENSE)
  file(READ ${SOURCE}/${text} content)
  string(REPLACE "\n" "\r\n" content "${content}")
  get_filename_component(base ${text} NAME_WE)
  file(WRITE ${stage}/${base}.txt "${content}")
endforeach()
file(GLOB binaries ${stage}/*.exe ${stage}/*.dll)
execute_process(COMMAND ${STRIP} --strip-debug ${binaries} COMMAND_ERROR_IS_FATAL ANY)

execute_process(COMMAND ${CMAKE_COMMAND} -E tar cf ${name}.zip --format=zip ${name}
  WORKING_DIRECTORY ${OUT} COMMAND_ERROR_IS_FATAL ANY)

# The uninstaller removes what was installed, by name, and nothing else.
file(GLOB installed RELATIVE ${stage} ${stage}/*)
set(removals "")
foreach(file ${installed})
  string(APPEND removals "Delete \"$INSTDIR\\${file}\"\n")
endforeach()
file(WRITE ${OUT}/installed_files.nsh "${removals}")
execute_process(COMMAND ${MAKENSIS} -V2 -DVERSION=${VERSION} -DSTAGE=${stage} -DICON=${ICON}
    -DFILES=${OUT}/installed_files.nsh -DOUTFILE=${OUT}/${name}-setup.exe ${NSI}
  COMMAND_ERROR_IS_FATAL ANY)
file(REMOVE ${OUT}/installed_files.nsh)
message(STATUS "Made ${OUT}/${name}.zip and ${OUT}/${name}-setup.exe")
