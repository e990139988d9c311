# The tinkerlane binary loads SDL and its libraries only for a window or a picture: a headless run
# without pictures never opens them, and one with a picture opens the front-end module and saves it.
# Run by ctest: cmake -DTINKERLANE=path -DOUT=folder -P front_end_loading.cmake

function(run_loading output)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env LD_DEBUG=files ${TINKERLANE} --headless --ads off ${ARGN}
                  RESULT_VARIABLE result ERROR_VARIABLE errors OUTPUT_QUIET TIMEOUT 60)
  if(NOT result EQUAL 0)
    message(SEND_ERROR "tinkerlane ${ARGN}: exit ${result}\n${errors}")
  endif()
  set(${output} "${errors}" PARENT_SCOPE)
endfunction()

run_loading(plain --seconds 1)
if(plain MATCHES "libSDL2|librsvg|tinkerlane-frontend")
  message(SEND_ERROR "a headless run without pictures loaded the front end")
endif()

file(REMOVE ${OUT}/loading.png)
run_loading(pictured --seconds 1 --size 320x180 --screenshot 0.5=${OUT}/loading.png)
if(NOT pictured MATCHES "tinkerlane-frontend\\.so" OR NOT pictured MATCHES "libSDL2")
  message(SEND_ERROR "a run with a picture did not load the front end")
endif()
if(NOT EXISTS ${OUT}/loading.png)
  message(SEND_ERROR "a run with a picture saved none")
endif()
