# Run at install time: installs a header of the library and every header it includes with quotes,
# each in its folder below the destination, so that the installed set follows the includes.
#   KORVANE_HEADER_ROOT  the library's source folder, which its quoted includes are relative to
#   KORVANE_HEADER       the header to start from, relative to the root
#   KORVANE_HEADER_DEST  the installed include folder
cmake_policy(VERSION 3.25)

set(pending ${KORVANE_HEADER})
set(found)
while(pending)
  list(POP_FRONT pending header)
  if(header IN_LIST found)
    continue()
  endif()
  if(NOT EXISTS "${KORVANE_HEADER_ROOT}/${header}")
    message(FATAL_ERROR "A public header includes \"${header}\", which is not in ${KORVANE_HEADER_ROOT}")
  endif()
  list(APPEND found ${header})
  file(STRINGS "${KORVANE_HEADER_ROOT}/${header}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  foreach(line IN LISTS includes)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*" "\\1" included "${line}")
    list(APPEND pending ${included})
  endforeach()
endwhile()

foreach(header IN LISTS found)
  get_filename_component(folder "${header}" DIRECTORY)
  file(INSTALL "${KORVANE_HEADER_ROOT}/${header}" DESTINATION "${KORVANE_HEADER_DEST}/${folder}")
endforeach()
