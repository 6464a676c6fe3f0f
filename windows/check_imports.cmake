# check_imports.cmake: fails unless EXE imports exactly the libraries in ALLOWED (file names, any case).
# The file dialogs' and the sound library are loaded on first use; a call that brought one of them (or
# any other library) back into the import table would put its loading on the path of every start.
# Run as: cmake -DOBJDUMP=<objdump> -DEXE=<exe> -DALLOWED=<a.dll;b.dll> -P check_imports.cmake
execute_process(COMMAND ${OBJDUMP} -p ${EXE} OUTPUT_VARIABLE dump RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "${OBJDUMP} could not read ${EXE}")
endif()
string(REGEX MATCHALL "DLL Name: [^\r\n]+" lines "${dump}")
set(imported)
foreach(line ${lines})
  string(REGEX REPLACE "DLL Name: " "" name "${line}")
  string(STRIP "${name}" name)
  string(TOLOWER "${name}" name)
  list(APPEND imported ${name})
endforeach()
list(SORT imported)
list(REMOVE_DUPLICATES imported)
string(TOLOWER "${ALLOWED}" allowed)
list(SORT allowed)
if(NOT imported STREQUAL allowed)
  message(FATAL_ERROR "${EXE} imports ${imported}; only ${allowed} belong in the import table")
endif()
message(STATUS "imports: ${imported}")
