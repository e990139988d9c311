# Writes the manual page of tinkerlane from its --help and --version.
# Run at build time: cmake -DTINKERLANE=binary -DOUT=tinkerlane.6 -DDATE=yyyy-mm-dd -P man_page.cmake
#
# --help is plain text: a usage line, a paragraph, then sections, each a "name:" line followed by
# entries ("  term  meaning", or a long term with its meaning on the next, deeper indented line)
# or by indented prose.

execute_process(COMMAND ${TINKERLANE} --help OUTPUT_VARIABLE help RESULT_VARIABLE help_result)
execute_process(COMMAND ${TINKERLANE} --version OUTPUT_VARIABLE version RESULT_VARIABLE version_result
                OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT help_result EQUAL 0 OR NOT version_result EQUAL 0)
  message(FATAL_ERROR "${TINKERLANE} --help or --version failed")
endif()

function(roff text out)
  string(REPLACE "\\" "\\e" text "${text}")
  string(REPLACE "-" "\\-" text "${text}")
  string(REGEX REPLACE "^([.'])" "\\\\&\\1" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# Options show their flag in bold and their value in italics; other terms are bold.
function(term_markup term out)
  if(term MATCHES "^(-[^ ]*) (.*)$")
    roff("${CMAKE_MATCH_1}" flag)
    roff("${CMAKE_MATCH_2}" value)
    set(${out} "\\fB${flag}\\fR \\fI${value}\\fR" PARENT_SCOPE)
  else()
    roff("${term}" plain)
    set(${out} "\\fB${plain}\\fR" PARENT_SCOPE)
  endif()
endfunction()

# List separators and brackets in the text would split or join the lines wrongly.
string(REPLACE ";" "@semicolon@" help "${help}")
string(REPLACE "[" "@open@" help "${help}")
string(REPLACE "]" "@close@" help "${help}")
string(REPLACE "\n" ";" lines "${help}")

set(page ".TH TINKERLANE 6 \"${DATE}\" \"${version}\" \"Games\"\n.SH NAME\ntinkerlane \\- a car-building game for small children\n")
set(part usage)      # usage, paragraph, section
set(pending_term "")  # a long term whose meaning is on the next line
foreach(line IN LISTS lines)
  string(REPLACE "@semicolon@" ";" line "${line}")
  string(REPLACE "@open@" "[" line "${line}")
  string(REPLACE "@close@" "]" line "${line}")
  if(part STREQUAL "usage")
    if(line MATCHES "^usage: tinkerlane (.*)$")
      roff("${CMAKE_MATCH_1}" args)
      string(APPEND page ".SH SYNOPSIS\n.B tinkerlane\n${args}\n.SH DESCRIPTION\n")
      set(part paragraph)
    endif()
  elseif(line STREQUAL "")
    continue()
  elseif(line MATCHES "^([a-z][^:]*):$")
    string(TOUPPER "${CMAKE_MATCH_1}" name)
    string(APPEND page ".SH \"${name}\"\n")
    set(part section)
  elseif(NOT pending_term STREQUAL "" AND line MATCHES "^      +(.*)$")
    term_markup("${pending_term}" term)
    roff("${CMAKE_MATCH_1}" meaning)
    string(APPEND page ".TP\n${term}\n${meaning}\n")
    set(pending_term "")
  elseif(part STREQUAL "section" AND line MATCHES "^  ([^ ]|[^ ].*[^ ])  +([^ ].*)$")
    term_markup("${CMAKE_MATCH_1}" term)
    roff("${CMAKE_MATCH_2}" meaning)
    string(APPEND page ".TP\n${term}\n${meaning}\n")
  elseif(part STREQUAL "section" AND line MATCHES "^  (-.*)$")
    set(pending_term "${CMAKE_MATCH_1}")
  else()
    string(STRIP "${line}" prose)
    roff("${prose}" prose)
    string(APPEND page "${prose}\n")
  endif()
endforeach()
file(WRITE ${OUT} "${page}")
