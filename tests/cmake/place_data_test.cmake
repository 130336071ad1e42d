# Places a small data folder again and again, as the build does, and checks which copies follow their sources.
#   cmake -DSCRIPT=<place_data.cmake> -DWORK=<an empty folder to work in> -P place_data_test.cmake

set(failures "")

function(write path text)
  file(WRITE ${path} ${text})
endfunction()

# Sets a file's time to a day of 2020, so that whatever is written afterwards is newer.
function(age path)
  execute_process(COMMAND touch -d 2020-01-01 ${path} COMMAND_ERROR_IS_FATAL ANY)
endfunction()

function(place)
  execute_process(COMMAND ${CMAKE_COMMAND} -DFROM=${WORK}/data -DTO=${WORK}/build -P ${SCRIPT}
                  OUTPUT_VARIABLE out ERROR_VARIABLE said COMMAND_ERROR_IS_FATAL ANY)
  set(said "${said}" PARENT_SCOPE)
endfunction()

function(expect case file wanted)
  file(READ ${WORK}/build/${file} found)
  if(NOT found STREQUAL wanted)
    set(failures "${failures}\n  ${case}: build/${file} holds \"${found}\", not \"${wanted}\"" PARENT_SCOPE)
  endif()
endfunction()

function(expect_said case words)
  string(FIND "${said}" "${words}" at)
  if(at EQUAL -1)
    set(failures "${failures}\n  ${case}: the build did not say \"${words}\" but \"${said}\"" PARENT_SCOPE)
  endif()
endfunction()

file(REMOVE_RECURSE ${WORK})
write(${WORK}/data/Tarvo.sys "defaults 1")
write(${WORK}/data/samples/town.bal "town 1")
write(${WORK}/data/samples/import/stores.fit "fit 1")
place()
expect("A new build" Tarvo.sys "defaults 1")
expect("A new build" samples/town.bal "town 1")
expect("A new build" samples/import/stores.fit "fit 1")

write(${WORK}/data/samples/town.bal "town 2")
place()
expect("A sample edited" samples/town.bal "town 2")

write(${WORK}/build/Tarvo.sys "saved by the program")
place()
place()
expect("A file the program rewrote" Tarvo.sys "saved by the program")

write(${WORK}/data/Tarvo.sys "defaults 2")
place()
expect("A file the program rewrote, with its source edited" Tarvo.sys "saved by the program")
expect_said("A file the program rewrote, with its source edited" "Delete the copy")

# A build folder that an earlier build filled without notes.
file(REMOVE_RECURSE ${WORK}/build/CMakeFiles)
write(${WORK}/build/samples/town.bal "town 1")
age(${WORK}/build/samples/town.bal)
write(${WORK}/build/samples/import/stores.fit "fit saved by the program")
age(${WORK}/data/samples/import/stores.fit)
place()
expect("An older copy without a note" samples/town.bal "town 2")
expect("A newer copy without a note" samples/import/stores.fit "fit saved by the program")
write(${WORK}/data/samples/import/stores.fit "fit 2")
place()
expect("A newer copy without a note, with its source edited since" samples/import/stores.fit
       "fit saved by the program")

if(failures)
  message(FATAL_ERROR "Placing the data went wrong:${failures}")
endif()
