# Lays out small test trees and checks which folders the build refuses, as having no library of their path.
#   cmake -DSCRIPT=<test_folders.cmake> -DWORK=<an empty folder to work in> -P test_folders_test.cmake

set(failures "")

# Checks the tree of `files` against the library folders engine/base and engine/calc.
function(check files)
  file(REMOVE_RECURSE ${WORK})
  foreach(file IN LISTS files)
    file(WRITE ${WORK}/tests/${file} "")
  endforeach()
  execute_process(COMMAND ${CMAKE_COMMAND} -DTESTS=${WORK}/tests "-DFOLDERS=engine/base;engine/calc" -P ${SCRIPT}
                  RESULT_VARIABLE result ERROR_VARIABLE said)
  set(result ${result} PARENT_SCOPE)
  set(said "${said}" PARENT_SCOPE)
endfunction()

function(expect_refused case files named)
  check("${files}")
  string(REGEX REPLACE "[ \n]+" " " said "${said}")  # The message is wrapped where it is printed.
  string(REGEX MATCH "${named}[,.]" found "${said}")
  if(result EQUAL 0 OR NOT found)
    set(failures "${failures}\n  ${case}: the check did not name ${named} but said \"${said}\"" PARENT_SCOPE)
  endif()
endfunction()

function(expect_taken case files)
  check("${files}")
  if(NOT result EQUAL 0)
    set(failures "${failures}\n  ${case}: the check refused the tree: \"${said}\"" PARENT_SCOPE)
  endif()
endfunction()

set(known engine/base/rows_test.cpp engine/calc/fit_test.cpp engine/calc/fit_cases.h support/engine/market.cpp
          support/engine_main.cpp cmake/place_data_test.cmake data/town.bal.expected.tsv)
expect_taken("Every folder with a library" "${known}")
expect_refused("A new folder" "${known};engine/forecast/grow_test.cpp" "tests/engine/forecast")
expect_refused("A folder below a library's" "${known};engine/calc/more/routes_test.cpp" "tests/engine/calc/more")
expect_refused("A header alone" "${known};desktop/maps/map_test.h" "tests/desktop/maps")
expect_refused("Beside the folders of a half" "${known};engine/loose_test.cpp" "tests/engine")
expect_refused("Two at once, the second named too" "${known};engine/one/a_test.cpp;engine/two/b_test.cpp"
               "tests/engine/two")

if(failures)
  message(FATAL_ERROR "Checking the test folders went wrong:${failures}")
endif()
