# A folder's files include only the headers of their own folder and of the folders that it is built on, as
# tarvo_library lists them, and theirs in turn: includes run up the build's order of folders, never down or across.
# Fails, naming each include that does not, and each folder built on one that comes after it.
#
# Run by the test IncludeOrder, or on its own:
#   cmake -DSOURCES=<the src folder> "-DUSES=<folder>=<folder it is built on>,...|..." -P include_order.cmake

cmake_policy(VERSION 3.25)

# `uses` holds "folder=used,used" for each folder in the build's order, the entries separated by "|".
function(tarvo_check_include_order sources uses)
  string(REPLACE "|" ";" entries "${uses}")
  set(known "")
  set(faults "")
  foreach(entry IN LISTS entries)
    string(REGEX MATCH "^([^=]+)=(.*)$" matched "${entry}")
    set(folder ${CMAKE_MATCH_1})
    string(REPLACE "," ";" used "${CMAKE_MATCH_2}")
    string(MAKE_C_IDENTIFIER "${folder}" id)
    set(reach_${id} ${folder})
    foreach(other IN LISTS used)
      string(MAKE_C_IDENTIFIER "${other}" other_id)
      if(NOT other IN_LIST known)
        list(APPEND faults "${folder} is built on ${other}, which does not come before it")
        continue()
      endif()
      list(APPEND reach_${id} ${reach_${other_id}})
    endforeach()
    list(REMOVE_DUPLICATES reach_${id})
    list(APPEND known ${folder})
  endforeach()

  foreach(folder IN LISTS known)
    string(MAKE_C_IDENTIFIER "${folder}" id)
    file(GLOB files ${sources}/${folder}/*.h ${sources}/${folder}/*.cpp)
    foreach(file IN LISTS files)
      file(STRINGS ${file} includes REGEX "^#include \"(engine|desktop)/")
      foreach(line IN LISTS includes)
        string(REGEX REPLACE "^#include \"([^\"]+)\".*$" "\\1" header "${line}")
        cmake_path(GET header PARENT_PATH included)
        if(NOT included IN_LIST reach_${id})
          cmake_path(RELATIVE_PATH file BASE_DIRECTORY ${sources} OUTPUT_VARIABLE name)
          list(APPEND faults "src/${name} includes ${header}")
        endif()
      endforeach()
    endforeach()
  endforeach()

  if(faults)
    list(JOIN faults "; " named)
    message(FATAL_ERROR "Includes must run up the build's order of folders in src/CMakeLists.txt: ${named}.")
  endif()
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  tarvo_check_include_order(${SOURCES} "${USES}")
endif()
