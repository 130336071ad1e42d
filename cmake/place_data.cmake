# Copies the files under FROM to TO, and notes under NOTES (by default TO/CMakeFiles/placed_data) the hash of each
# source as it was placed.
#
# A copy that is still as it was placed follows its source: a source edited since is placed again. A copy that the
# program has rewritten since (Tarvo.sys after Save Header Info, a sample saved over) stays as it is, and if its source
# has changed too the build says so: delete the copy to have the new one. A copy without a note, from a build before
# notes were kept, is replaced when its source is newer, and kept otherwise.

if(NOT DEFINED NOTES)
  set(NOTES ${TO}/CMakeFiles/placed_data)
endif()

function(place file hash)
  cmake_path(GET file PARENT_PATH folder)
  file(MAKE_DIRECTORY ${TO}/${folder})
  file(COPY_FILE ${FROM}/${file} ${TO}/${file})
  file(WRITE ${NOTES}/${file} ${hash})
endfunction()

file(GLOB_RECURSE files RELATIVE ${FROM} ${FROM}/*)
foreach(file IN LISTS files)
  set(source ${FROM}/${file})
  set(copy ${TO}/${file})
  file(SHA256 ${source} source_hash)
  if(NOT EXISTS ${copy})
    place(${file} ${source_hash})
    continue()
  endif()
  file(SHA256 ${copy} copy_hash)
  if(copy_hash STREQUAL source_hash)
    file(WRITE ${NOTES}/${file} ${source_hash})
  elseif(EXISTS ${NOTES}/${file})
    file(READ ${NOTES}/${file} placed_hash)
    if(copy_hash STREQUAL placed_hash)
      place(${file} ${source_hash})
    elseif(NOT source_hash STREQUAL placed_hash)
      message(NOTICE "Kept ${copy}, which was changed there; ${source} has changed too. "
                     "Delete the copy to have the new one.")
    endif()
  elseif(${source} IS_NEWER_THAN ${copy})
    place(${file} ${source_hash})
  else()
    file(WRITE ${NOTES}/${file} ${source_hash})
  endif()
endforeach()
