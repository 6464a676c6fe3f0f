# assemble_site.cmake: the site folder afresh: the page, orvanta.js and orvanta.wasm (plain and gzipped), the
# default skin at its three sizes in its two shapes (landscape and portrait), as skin files and as web packages,
# the icons, the sounds, the help page and the page's help fragment in each language, and the catalogue of texts;
# then the service worker's list of them. Every one of them is needed,
# so a missing one stops the build.
file(REMOVE_RECURSE ${SITE_DIR})
file(MAKE_DIRECTORY ${SITE_DIR})
file(GLOB page_files ${PAGE_DIR}/*)
file(COPY ${page_files} DESTINATION ${SITE_DIR})
file(GLOB default_skins ${ASSET_DIR}/orvanta*.skn)
file(GLOB web_assets ${ASSET_DIR}/web/*.skp ${ASSET_DIR}/web/*.png)
# The help page in each language that has one.
file(GLOB translated_help_pages ${ASSET_DIR}/orvanta.*.html ${ASSET_DIR}/help-page.*.html)
include(${CMAKE_CURRENT_LIST_DIR}/ids_module.cmake)
foreach(file ${PROGRAM_DIR}/orvanta.js ${PROGRAM_DIR}/orvanta.wasm ${ASSET_DIR}/orvanta.skn ${ASSET_DIR}/orvanta-2x.skn
             ${ASSET_DIR}/orvanta-3x.skn ${ASSET_DIR}/orvanta.html ${ASSET_DIR}/help-page.html ${ASSET_DIR}/orvanta.ico
             ${ASSET_DIR}/orvanta-portrait.skn ${ASSET_DIR}/orvanta-portrait-2x.skn ${ASSET_DIR}/orvanta-portrait-3x.skn
             ${ASSET_DIR}/sound/move.wav ${ASSET_DIR}/sound/destroy.wav ${ASSET_DIR}/sound/jump.wav
             ${ASSET_DIR}/sound/cantmove.wav ${ASSET_DIR}/web/orvanta-192.png ${ASSET_DIR}/web/orvanta-maskable-512.png
             ${ASSET_DIR}/catalogue.js)
  if(NOT EXISTS ${file})
    message(FATAL_ERROR "The site needs ${file} (the assets come from the native build: build it first)")
  endif()
endforeach()
foreach(skin ${default_skins})
  get_filename_component(name ${skin} NAME_WE)
  foreach(package ${name}.skp ${name}-still.skp)
    if(NOT EXISTS ${ASSET_DIR}/web/${package})
      message(FATAL_ERROR "The site needs ${ASSET_DIR}/web/${package} (the native build packs it: build it first)")
    endif()
  endforeach()
endforeach()
file(COPY ${PROGRAM_DIR}/orvanta.js ${PROGRAM_DIR}/orvanta.wasm ${default_skins} ${web_assets} ${ASSET_DIR}/orvanta.html ${ASSET_DIR}/help-page.html
          ${ASSET_DIR}/orvanta.ico ${ASSET_DIR}/catalogue.js ${translated_help_pages}
     DESTINATION ${SITE_DIR})
file(COPY ${ASSET_DIR}/sound DESTINATION ${SITE_DIR})
# The runtime gzipped beside the plain files: the page unpacks it itself, whatever the server does.
foreach(name orvanta.js orvanta.wasm)
  file(ARCHIVE_CREATE OUTPUT ${SITE_DIR}/${name}.gz PATHS ${SITE_DIR}/${name} FORMAT raw COMPRESSION GZip
       COMPRESSION_LEVEL 9)
endforeach()
include(${CMAKE_CURRENT_LIST_DIR}/site_files.cmake)
