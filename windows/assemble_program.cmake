# assemble_program.cmake: copies orvanta.exe and the assets that exist into the program folder.
file(MAKE_DIRECTORY ${PROGRAM_DIR})
file(COPY ${EXE} DESTINATION ${PROGRAM_DIR})
foreach(asset orvanta.skn orvanta-2x.skn orvanta-3x.skn orvanta-portrait.skn orvanta-portrait-2x.skn
              orvanta-portrait-3x.skn orvanta.hlp orvanta.html)
  if(EXISTS ${ASSET_DIR}/${asset})
    file(COPY ${ASSET_DIR}/${asset} DESTINATION ${PROGRAM_DIR})
  endif()
endforeach()
if(IS_DIRECTORY ${ASSET_DIR}/sound)
  file(COPY ${ASSET_DIR}/sound DESTINATION ${PROGRAM_DIR})
endif()
