# assemble_site.cmake: the site folder afresh: the page, orvanta.js and orvanta.wasm, the default skin at
# its three sizes in its two shapes (landscape and portrait), the icon, the sounds and the help page. Every one of them is needed, so a missing one stops the build.
file(REMOVE_RECURSE ${SITE_DIR})
file(MAKE_DIRECTORY ${SITE_DIR})
file(GLOB page_files ${PAGE_DIR}/*)
file(COPY ${page_files} DESTINATION ${SITE_DIR})
include(${CMAKE_CURRENT_LIST_DIR}/ids_module.cmake)
foreach(file ${PROGRAM_DIR}/orvanta.js ${PROGRAM_DIR}/orvanta.wasm ${ASSET_DIR}/orvanta.skn ${ASSET_DIR}/orvanta-2x.skn
             ${ASSET_DIR}/orvanta-3x.skn ${ASSET_DIR}/orvanta.html ${ASSET_DIR}/orvanta.ico
             ${ASSET_DIR}/orvanta-portrait.skn ${ASSET_DIR}/orvanta-portrait-2x.skn ${ASSET_DIR}/orvanta-portrait-3x.skn
             ${ASSET_DIR}/sound/move.wav ${ASSET_DIR}/sound/destroy.wav ${ASSET_DIR}/sound/jump.wav
             ${ASSET_DIR}/sound/cantmove.wav)
  if(NOT EXISTS ${file})
    message(FATAL_ERROR "The site needs ${file} (the assets come from the native build: build it first)")
  endif()
endforeach()
file(COPY ${PROGRAM_DIR}/orvanta.js ${PROGRAM_DIR}/orvanta.wasm ${ASSET_DIR}/orvanta.skn ${ASSET_DIR}/orvanta-2x.skn
             ${ASSET_DIR}/orvanta-3x.skn ${ASSET_DIR}/orvanta.html ${ASSET_DIR}/orvanta.ico
             ${ASSET_DIR}/orvanta-portrait.skn ${ASSET_DIR}/orvanta-portrait-2x.skn ${ASSET_DIR}/orvanta-portrait-3x.skn
     DESTINATION ${SITE_DIR})
file(COPY ${ASSET_DIR}/sound DESTINATION ${SITE_DIR})
