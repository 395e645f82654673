# Creates the score database from its schema when the file does not exist yet.
#
#   cmake -DSQLITE3=<sqlite3 program> -DSQL=<db4.sql> -DDB=<db4.sqlite> -P make_db4.cmake
#
# An existing file is left alone whatever it holds: it carries the players' scores. The schema is
# applied to a side file that is renamed into place only once it is complete, so a failed or
# interrupted run never leaves a half-made database that later builds would then keep.
cmake_minimum_required(VERSION 3.25)

foreach(var SQLITE3 SQL DB)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "make_db4.cmake needs -D${var}=...")
  endif()
endforeach()

if(EXISTS "${DB}")
  return()
endif()

get_filename_component(dir "${DB}" DIRECTORY)
file(MAKE_DIRECTORY "${dir}")
set(side "${DB}.new")
file(REMOVE "${side}" "${side}-journal")

execute_process(
  COMMAND "${SQLITE3}" -batch -bail "${side}"
  INPUT_FILE "${SQL}"
  RESULT_VARIABLE rc
  OUTPUT_VARIABLE out
  ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  file(REMOVE "${side}" "${side}-journal")
  message(FATAL_ERROR "Could not create ${DB} from ${SQL} (${rc}): ${out}${err}")
endif()

# NO_REPLACE: should the file have appeared meanwhile, it wins over the fresh one. Some CMake
# versions carry this out as a hard link and keep the side file, so it is removed either way.
file(RENAME "${side}" "${DB}" NO_REPLACE RESULT moved)
file(REMOVE "${side}")
if(moved STREQUAL "0")
  message(STATUS "Created the score database ${DB}")
endif()
