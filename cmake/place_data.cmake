# Copies the files under FROM to TO. A file that is already there may have been saved by the user, and stays.

file(GLOB_RECURSE files RELATIVE ${FROM} ${FROM}/*)
foreach(file IN LISTS files)
  if(NOT EXISTS ${TO}/${file})
    cmake_path(GET file PARENT_PATH folder)
    file(COPY ${FROM}/${file} DESTINATION ${TO}/${folder} NO_SOURCE_PERMISSIONS)
  endif()
endforeach()
