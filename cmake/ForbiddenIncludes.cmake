# cmake -DDIR=<folder> -DFORBIDDEN=<prefixes> [-DQUIET=ON] -P ForbiddenIncludes.cmake
#
# Fails, naming each file and line, when a source or header under DIR includes a header whose
# path begins with one of FORBIDDEN ("programs/", or "common/|programs/"): a layer test for
# what an include path cannot stop, since every layer finds every header under src/.
get_filename_component(DIR "${DIR}" ABSOLUTE)
file(GLOB_RECURSE sources ${DIR}/*.cpp ${DIR}/*.h)
set(found "")
foreach(source ${sources})
  file(STRINGS ${source} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<](${FORBIDDEN})")
  foreach(line ${lines})
    file(RELATIVE_PATH shown ${DIR} ${source})
    string(APPEND found "\n  ${shown}: ${line}")
  endforeach()
endforeach()
if(found)
  message(FATAL_ERROR "${DIR} includes ${FORBIDDEN} headers:${found}")
endif()
if(NOT QUIET)
  list(LENGTH sources count)
  message(STATUS "${count} files of ${DIR} include no ${FORBIDDEN} header")
endif()
