# Every folder under tests/ that holds sources, but for support/, must have a library of the same path; else its tests
# would never be built, and a test that fails would never be seen to. Fails, naming each such folder.
#
# Included by the build, which calls tarvo_check_test_folders; or run on its own:
#   cmake -DTESTS=<the tests folder> -DFOLDERS=<the library folders, separated by semicolons> -P test_folders.cmake

cmake_policy(VERSION 3.25)

function(tarvo_check_test_folders tests folders)
  set(watch CONFIGURE_DEPENDS)  # A new folder is checked on the next build.
  if(CMAKE_SCRIPT_MODE_FILE)
    set(watch "")
  endif()
  file(GLOB_RECURSE sources RELATIVE ${tests} ${watch} ${tests}/*.cpp ${tests}/*.h)
  set(orphans "")
  foreach(source IN LISTS sources)
    cmake_path(GET source PARENT_PATH folder)
    if(NOT folder MATCHES "^support(/|$)" AND NOT folder IN_LIST folders)
      list(APPEND orphans "tests/${folder}")
    endif()
  endforeach()
  list(REMOVE_DUPLICATES orphans)
  if(orphans)
    list(JOIN orphans ", " named)
    message(FATAL_ERROR "A test folder that no library shares its path with is never built: ${named}. Add the library "
                        "to src/CMakeLists.txt, or put the tests in the folder of the library that they test.")
  endif()
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  tarvo_check_test_folders(${TESTS} "${FOLDERS}")
endif()
