# site_files.cmake: writes the list of the site's files, each with the SHA-256 of its bytes, into the
# service worker (SITE_DIR/sw.js, its line "const SiteFiles = ...;"), so that any changed file makes a new
# build that the browser installs. Run on an assembled site folder: cmake -DSITE_DIR=<site> -P site_files.cmake
# A file the worker fetches as it installs is marked 1: the page, its modules, the gzipped runtime, the
# style sheet, the manifest, the icon, the sounds, the help page and its fragment; the rest (the default skins, the
# plain runtime, the web icons) 0, kept once the page has used it.
file(GLOB_RECURSE site_files RELATIVE ${SITE_DIR} ${SITE_DIR}/*)
list(SORT site_files)
set(entries "")
foreach(name ${site_files})
  if(name STREQUAL "sw.js")
    continue()
  endif()
  file(SHA256 ${SITE_DIR}/${name} hash)
  set(at_install 0)
  if(name MATCHES "^(index\\.html|orvanta\\.html|help-page\\.html|orvanta\\.css|orvanta\\.ico|manifest\\.webmanifest|orvanta\\.(js|wasm)\\.gz|sound/.*\\.wav)$"
     OR (name MATCHES "^[a-z_]+\\.js$" AND NOT name STREQUAL "orvanta.js"))
    set(at_install 1)
  endif()
  list(APPEND entries "\"${name}\":[\"${hash}\",${at_install}]")
endforeach()
list(JOIN entries "," listing)
file(READ ${SITE_DIR}/sw.js worker)
string(REGEX REPLACE "\nconst SiteFiles = [^\n]*;\n" "\nconst SiteFiles = {${listing}};\n" listed "${worker}")
if(listed STREQUAL worker AND NOT worker MATCHES "\nconst SiteFiles = \\{${listing}\\};\n")
  message(FATAL_ERROR "${SITE_DIR}/sw.js has no line \"const SiteFiles = ...;\" to list the files in")
endif()
file(WRITE ${SITE_DIR}/sw.js "${listed}")
