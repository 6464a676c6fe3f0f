# layers.cmake: the portable layers as libraries that see only their own headers and those below them.
#
# A layer's include folder (build/layers/<folder>) holds one link, to its own source folder, so
# `#include "records/..."` compiles in a layer only when records/ is among the folders it may see.
# Every binary names the layers it links; the rules, drawing and records are object libraries because
# their outward calls (the seams) are answered by a layer above or by the front end, which an archive
# scanned once could not see.

function(orvanta_layer_folder folder)
  set(dir ${CMAKE_BINARY_DIR}/layers/${folder})
  if(NOT EXISTS ${dir}/${folder})
    file(MAKE_DIRECTORY ${dir})
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${folder} ${dir}/${folder} SYMBOLIC)
  endif()
  set_property(GLOBAL PROPERTY ORVANTA_LAYER_DIR_${folder} ${dir})
endfunction()

# orvanta_layer(<target> OBJECT|STATIC FOLDER <folder> SEES <folders below...> SOURCES <files...>)
function(orvanta_layer target kind)
  cmake_parse_arguments(L "" "FOLDER" "SEES;SOURCES" ${ARGN})
  add_library(${target} ${kind} ${L_SOURCES})
  foreach(folder ${L_FOLDER} ${L_SEES})
    orvanta_layer_folder(${folder})
    get_property(dir GLOBAL PROPERTY ORVANTA_LAYER_DIR_${folder})
    target_include_directories(${target} PUBLIC ${dir})
  endforeach()
endfunction()
