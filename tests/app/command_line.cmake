# The tinkerlane binary as a player's shell runs it: --version, --help, and a window asked for
# where there is no display.
# Run by ctest: cmake -DTINKERLANE=path -P command_line.cmake

function(run out_result out_stdout out_stderr)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE stdout ERROR_VARIABLE stderr TIMEOUT 60)
  set(${out_result} "${result}" PARENT_SCOPE)
  set(${out_stdout} "${stdout}" PARENT_SCOPE)
  set(${out_stderr} "${stderr}" PARENT_SCOPE)
endfunction()

function(expect_one_line what text pattern)
  string(REGEX MATCHALL "\n" breaks "${text}")
  list(LENGTH breaks lines)
  if(NOT lines EQUAL 1 OR NOT text MATCHES "${pattern}")
    message(SEND_ERROR "${what}: expected one line matching '${pattern}' on stderr, got:\n${text}")
  endif()
endfunction()

run(result stdout stderr ${TINKERLANE} --version)
if(NOT result EQUAL 0 OR NOT stdout MATCHES "^tinkerlane [0-9]+\\.[0-9]+\\.[0-9]+\n$" OR NOT stderr STREQUAL "")
  message(SEND_ERROR "--version: exit ${result}, printed '${stdout}' '${stderr}'")
endif()

run(result stdout stderr ${TINKERLANE} --help)
if(NOT result EQUAL 0 OR NOT stdout MATCHES "--seconds N" OR NOT stdout MATCHES "F11, Alt\\+Enter")
  message(SEND_ERROR "--help: exit ${result}, printed:\n${stdout}${stderr}")
endif()

# With no display SDL would fall back to an invisible window; the game says so instead.
run(result stdout stderr ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=SDL_VIDEODRIVER
    --unset=XDG_RUNTIME_DIR ${TINKERLANE} --seconds 2 --ads off)
if(NOT result EQUAL 2)
  message(SEND_ERROR "a window with no display: exit ${result}, expected 2\n${stderr}")
endif()
expect_one_line("a window with no display" "${stderr}" "no display.*--headless")

# A display that cannot be reached is as good as none (the Wayland client library may add its own
# line while SDL looks for a compositor).
run(result stdout stderr ${CMAKE_COMMAND} -E env --unset=WAYLAND_DISPLAY --unset=SDL_VIDEODRIVER
    --unset=XDG_RUNTIME_DIR DISPLAY=:97 ${TINKERLANE} --seconds 2 --ads off)
if(NOT result EQUAL 2 OR NOT stderr MATCHES "tinkerlane: error: no display[^\n]*--headless")
  message(SEND_ERROR "a window on an absent X display: exit ${result}, expected 2 and a line naming --headless\n${stderr}")
endif()

# `--trace -` is the trace on standard output (a browser's console), each line behind "trace: ",
# and nothing else there: stripped, it is the trace a file gets.
set(trace_file ${CMAKE_CURRENT_BINARY_DIR}/trace_to_file.jsonl)
run(result file_stdout stderr ${TINKERLANE} --headless --seconds 12 --autoplay --seed 2 --trace ${trace_file})
run(result stdout stderr ${TINKERLANE} --headless --seconds 12 --autoplay --seed 2 --trace -)
file(READ ${trace_file} expected)
string(REGEX REPLACE "(^|\n)trace: " "\\1" stripped "${stdout}")
string(REGEX MATCHALL "(^|\n)trace: " prefixes "${stdout}")
string(REGEX MATCHALL "\n" breaks "${stdout}")
list(LENGTH prefixes prefixed)
list(LENGTH breaks lines)
if(NOT result EQUAL 0 OR NOT stripped STREQUAL expected OR NOT prefixed EQUAL lines OR lines LESS 10)
  message(SEND_ERROR "--trace -: exit ${result}, ${prefixed} of ${lines} lines behind 'trace: ', "
                     "stripped equal to the file's: expected\n${expected}\ngot\n${stdout}")
endif()
