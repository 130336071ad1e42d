# Lays out small source trees and checks which includes the check refuses, as running down or across the build's
# order of folders.
#   cmake -DSCRIPT=<include_order.cmake> -DWORK=<an empty folder to work in> -P include_order_test.cmake

set(failures "")

# engine/base, engine/model on it, engine/calc on engine/model, and engine/sheet on engine/base.
set(order "engine/base=|engine/model=engine/base|engine/calc=engine/model|engine/sheet=engine/base")

# Writes `includes`, each "file:header", into a tree of those folders and runs the check on it with `uses`.
function(check includes uses)
  file(REMOVE_RECURSE ${WORK})
  foreach(folder engine/base engine/model engine/calc engine/sheet)
    file(WRITE ${WORK}/${folder}/plain.h "#pragma once\n")
  endforeach()
  foreach(include IN LISTS includes)
    string(REPLACE ":" ";" parts "${include}")
    list(GET parts 0 file)
    list(GET parts 1 header)
    file(APPEND ${WORK}/${file} "#include \"${header}\"\n")
  endforeach()
  execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCES=${WORK} "-DUSES=${uses}" -P ${SCRIPT}
                  RESULT_VARIABLE result ERROR_VARIABLE said)
  string(REGEX REPLACE "[ \n]+" " " said "${said}")  # The message is wrapped where it is printed.
  set(result ${result} PARENT_SCOPE)
  set(said "${said}" PARENT_SCOPE)
endfunction()

function(expect_refused case includes uses named)
  check("${includes}" "${uses}")
  string(FIND "${said}" "${named}" found)
  if(result EQUAL 0 OR found EQUAL -1)
    set(failures "${failures}\n  ${case}: the check did not name \"${named}\" but said \"${said}\"" PARENT_SCOPE)
  endif()
endfunction()

function(expect_taken case includes uses)
  check("${includes}" "${uses}")
  if(NOT result EQUAL 0)
    set(failures "${failures}\n  ${case}: the check refused the tree: \"${said}\"" PARENT_SCOPE)
  endif()
endfunction()

set(up "engine/calc/fit.cpp:engine/calc/plain.h;engine/calc/fit.cpp:engine/model/plain.h"
       "engine/calc/fit.h:engine/base/plain.h;engine/sheet/cells.cpp:engine/base/files.h")
expect_taken("Its own folder, the one it is built on, and that one's" "${up}" "${order}")
expect_refused("Down the order" "${up};engine/model/model.cpp:engine/calc/fit.h" "${order}"
               "src/engine/model/model.cpp includes engine/calc/fit.h")
expect_refused("Across, to a folder that it is not built on" "${up};engine/calc/fit.h:engine/sheet/cells.h" "${order}"
               "src/engine/calc/fit.h includes engine/sheet/cells.h")
expect_refused("Built on a folder that comes after it" "" "engine/model=engine/base|engine/base="
               "engine/model is built on engine/base, which does not come before it")

if(failures)
  message(FATAL_ERROR "Checking the order of the includes went wrong:${failures}")
endif()
