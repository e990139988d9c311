# `cmake --install` into a fresh prefix gives a game that runs from anywhere with no source tree:
# every installed file is there and valid, the binary holds no path of the source tree, and a copy
# of the installed tree plays from another folder with the source tree hidden.
# Run by ctest: cmake -DBUILD=build-folder -DSOURCE=source-folder -DOUT=folder -P install_test.cmake

set(prefix ${OUT}/prefix)
set(app_id com.brindlewick.tinkerlane)
file(REMOVE_RECURSE ${OUT})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${prefix} --strip
                RESULT_VARIABLE result OUTPUT_QUIET ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install: exit ${result}\n${errors}")
endif()

set(expected bin/tinkerlane lib/tinkerlane/tinkerlane-frontend.so
    share/tinkerlane/art/collections.json share/tinkerlane/art/icon.svg share/tinkerlane/fonts/DejaVuSans.ttf
    share/tinkerlane/scenes share/tinkerlane/sounds share/applications/${app_id}.desktop
    share/metainfo/${app_id}.metainfo.xml share/icons/hicolor/scalable/apps/${app_id}.svg
    share/man/man6/tinkerlane.6 share/doc/tinkerlane/LICENSE share/doc/tinkerlane/LICENSES.md)
foreach(file ${expected})
  if(NOT EXISTS ${prefix}/${file})
    message(SEND_ERROR "not installed: ${file}")
  endif()
endforeach()

# A PNG's width and height are the two big-endian words after its signature and chunk header.
foreach(size 16 32 48 64 128 256)
  set(png ${prefix}/share/icons/hicolor/${size}x${size}/apps/${app_id}.png)
  if(NOT EXISTS ${png})
    message(SEND_ERROR "not installed: the ${size} px icon")
    continue()
  endif()
  file(READ ${png} header OFFSET 16 LIMIT 8 HEX)
  string(SUBSTRING "${header}" 0 8 width)
  string(SUBSTRING "${header}" 8 8 height)
  math(EXPR width "0x${width}")
  math(EXPR height "0x${height}")
  if(NOT width EQUAL size OR NOT height EQUAL size)
    message(SEND_ERROR "the ${size} px icon is ${width}x${height}")
  endif()
endforeach()

file(READ ${prefix}/share/man/man6/tinkerlane.6 man)
if(NOT man MATCHES "\\.SH \"OPTIONS\"" OR NOT man MATCHES "fB\\\\-\\\\-size\\\\fR \\\\fIWxH")
  message(SEND_ERROR "the manual page lacks the options:\n${man}")
endif()

foreach(check "desktop-file-validate;${prefix}/share/applications/${app_id}.desktop"
              "appstreamcli;validate;--no-net;${prefix}/share/metainfo/${app_id}.metainfo.xml")
  list(GET check 0 tool)
  find_program(found_${tool} ${tool})
  if(NOT found_${tool})
    message(SEND_ERROR "${tool} is missing: tools/install-deps.sh installs it")
    continue()
  endif()
  execute_process(COMMAND ${check} RESULT_VARIABLE result OUTPUT_VARIABLE said ERROR_VARIABLE said)
  if(NOT result EQUAL 0)
    message(SEND_ERROR "${check}: exit ${result}\n${said}")
  endif()
endforeach()

# The sanitizers keep every source file's path for their reports, and the coverage counters the
# paths of the files they write, so only a plain build is checked.
if(NOT SANITIZE AND NOT COVERAGE)
  string(REGEX REPLACE "([][+.*()^$?|\\\\])" "\\\\\\1" source_pattern "${SOURCE}")
  foreach(file bin/tinkerlane lib/tinkerlane/tinkerlane-frontend.so)
    file(STRINGS ${prefix}/${file} source_paths REGEX "${source_pattern}")
    if(source_paths)
      message(SEND_ERROR "the installed ${file} holds paths of the source tree: ${source_paths}")
    endif()
  endforeach()
endif()

# The copy lies outside the source tree, which a private mount hides while it plays.
string(RANDOM LENGTH 8 tag)
set(moved /tmp/tinkerlane-moved-${tag})
file(COPY ${prefix}/ DESTINATION ${moved})
# A sanitizer build reads its suppressions from the source tree: those go along with the copy.
file(COPY ${SOURCE}/tests/lsan.supp ${SOURCE}/tests/tsan.supp DESTINATION ${moved}/suppressions)
foreach(variable LSAN_OPTIONS TSAN_OPTIONS)
  string(REPLACE "${SOURCE}/tests/" "${moved}/suppressions/" options "$ENV{${variable}}")
  set(ENV{${variable}} "${options}")
endforeach()
set(play ${moved}/bin/tinkerlane --headless --ads off --seconds 5 --screenshot 4.5=${moved}/menu.png)
execute_process(COMMAND unshare --mount sh -c "mount -t tmpfs none \"$0\" && test ! -e \"$0/content\"" ${SOURCE}
                RESULT_VARIABLE can_hide OUTPUT_QUIET ERROR_QUIET)
if(can_hide EQUAL 0)
  set(hidden unshare --mount sh -c "mount -t tmpfs none \"$0\" && exec \"$@\"" ${SOURCE})
else()
  message(STATUS "cannot hide the source tree here (no private mounts); the moved copy plays beside it")
endif()
execute_process(COMMAND ${hidden} ${play} WORKING_DIRECTORY ${moved} RESULT_VARIABLE result ERROR_VARIABLE errors)
if(NOT result EQUAL 0 OR NOT EXISTS ${moved}/menu.png)
  message(SEND_ERROR "the moved game: exit ${result}\n${errors}")
endif()

file(REMOVE_RECURSE ${moved}/share/tinkerlane)
execute_process(COMMAND ${play} WORKING_DIRECTORY ${moved} RESULT_VARIABLE result ERROR_VARIABLE errors)
string(REGEX MATCHALL "\n" breaks "${errors}")
list(LENGTH breaks lines)
if(NOT result EQUAL 2 OR NOT lines EQUAL 1 OR NOT errors MATCHES "--content DIR")
  message(SEND_ERROR "the moved game without its content: exit ${result}, expected 2 and one line naming --content\n${errors}")
endif()
file(REMOVE_RECURSE ${moved})
