# The tinkerlane binary as a shell runs it: each bad option or unwritable output stops the run with
# exit code 2 and one line on stderr; a run that draws text exits 0 (under the sanitizers too).
# Run by ctest: cmake -DTINKERLANE=path -DOUT=folder -P exit_codes.cmake

function(expect code)
  execute_process(COMMAND ${TINKERLANE} --headless --ads off ${ARGN}
                  RESULT_VARIABLE result ERROR_VARIABLE errors OUTPUT_QUIET TIMEOUT 60)
  string(REGEX MATCHALL "\n" breaks "${errors}")
  list(LENGTH breaks lines)
  if(NOT result STREQUAL "${code}")
    message(SEND_ERROR "tinkerlane ${ARGN}: exit ${result}, expected ${code}\n${errors}")
  elseif(NOT code EQUAL 0 AND NOT lines EQUAL 1)
    message(SEND_ERROR "tinkerlane ${ARGN}: expected one line on stderr, got ${lines}:\n${errors}")
  endif()
endfunction()

expect(2 --seconds nan)
expect(2 --seconds 1 --dt nan)
expect(2 --seconds -1)
expect(2 --seed -1)
expect(2 --seconds 1 --ad-close 0)
expect(2 --seconds 1 --scene 99)
expect(2 --seconds 1 --trace /dev/full)
expect(2 --seconds 1 --screenshot 0.5=/dev/full)
expect(0 --seconds 1 --size 320x180 --screenshot 0.9=${OUT}/text.png)  # the title is SVG text

# --strict: a misspelt object in a scene file stops the run (exit 4) with one line; without it the
# same run plays on.
set(strict_scenes ${CMAKE_CURRENT_LIST_DIR}/fixtures/strict)
expect(4 --seconds 1 --scenes ${strict_scenes} --strict)
expect(0 --seconds 1 --scenes ${strict_scenes})

# The input script and the sprite collections are read as boundedly as the scenes.
string(REPEAT "[" 20000 deep)
file(WRITE ${OUT}/deep_input.json "${deep}")
expect(2 --seconds 1 --input ${OUT}/deep_input.json)
file(WRITE ${OUT}/huge_input.json "[{\"t\": 1e400, \"x\": 0, \"y\": 0, \"down\": true}]")
expect(2 --seconds 1 --input ${OUT}/huge_input.json)
file(WRITE ${OUT}/bad_collections/art/collections.json "{\"menu\": {\"title\": \"../../../etc/passwd\"}}")
expect(2 --seconds 1 --content ${OUT}/bad_collections)

# Outputs and aims a run cannot meet are told in one line: an unwritable recording before play,
# a picture or dump after --seconds, an aim the
# run did not reach (exit 3), an autoplay beside a pointer timeline.
file(WRITE ${OUT}/timeline.json "[]")
file(REMOVE ${OUT}/before_record.json)
expect(2 --seconds 1 --record /dev/full/recording.json --dump 0.5=${OUT}/before_record.json)
if(EXISTS ${OUT}/before_record.json)
  message(SEND_ERROR "an unwritable --record was found after the run had played")
endif()
expect(2 --seconds 5 --screenshot 6=${OUT}/late.png)
expect(2 --dump 601=${OUT}/late.json)
expect(2 --dump=601=${OUT}/late.json)
expect(3 --seconds 1 --exit-on-scene 5)
expect(3 --seconds 1 --loops 2 --autoplay)
expect(2 --seconds 1 --autoplay --input ${OUT}/timeline.json)
expect(2 "--seconds=1\n2")

function(expect_stderr what pattern)
  execute_process(COMMAND ${TINKERLANE} --headless --ads off ${ARGN}
                  RESULT_VARIABLE result ERROR_VARIABLE errors OUTPUT_QUIET TIMEOUT 60)
  string(REGEX MATCHALL "\n" breaks "${errors}")
  list(LENGTH breaks lines)
  if(NOT lines EQUAL 1 OR NOT errors MATCHES "${pattern}")
    message(SEND_ERROR "${what}: exit ${result}, expected one line matching '${pattern}', got:\n${errors}")
  endif()
  set(result "${result}" PARENT_SCOPE)
endfunction()
expect_stderr("exit 3" "^tinkerlane: not reached: scene 5 \\(--exit-on-scene\\), within 1 seconds of game time \\(--seconds\\)\n$"
              --seconds 1 --exit-on-scene 5)
expect_stderr("a value with a newline" "got '1\\\\n2'" --seconds "1\n2")
expect_stderr("a dump the run ends before" "^tinkerlane: warning: --dump 30=.*late.json not written: the run ended at"
              --seconds 40 --exit-on-scene 0 --dump 30=${OUT}/late.json)
if(NOT result EQUAL 0 OR EXISTS ${OUT}/late.json)
  message(SEND_ERROR "a dump the run ends before: exit ${result}, expected 0 and no file")
endif()

# Each line names the file and the place at fault, not an option that was not given.
file(WRITE ${OUT}/empty_table/scenes.json "{\"scenes\": []}")
file(WRITE ${OUT}/missing_entry/scenes.json "{\"scenes\": [\"nowhere.json\"]}")
file(WRITE ${OUT}/passwd "root:x:0:0:root:/root:/bin/sh\n")
file(WRITE ${OUT}/bare_recording.json "{}")
file(WRITE ${OUT}/scene_9.json "{\"recording\": {\"adAutoClose\":1.5,\"adFill\":1.0,\"adLatency\":0.5,\"adThreads\":false,\"ads\":\"off\",\"dt\":0.016666666666666666,\"frames\":6,\"from\":1,\"scene\":9,\"seed\":1}, \"events\": []}")
foreach(case IN ITEMS
        "--scenes;${OUT}/empty_table;empty_table/scenes.json: /scenes: the scene table is empty"
        "--scenes;${OUT}/missing_entry;missing_entry/scenes.json: /scenes/0: names nowhere.json, which is not in the folder"
        "--input;${OUT}/passwd;passwd: /: not JSON \\(malformed at byte 1\\)"
        "--input;${OUT}/bare_recording.json;bare_recording.json: /: expected a member \"recording\""
        "--input;${OUT}/scene_9.json;scene_9.json: /recording/scene: expected a scene index from 0 to [0-9]+, got '9'")
  list(GET case 0 flag)
  list(GET case 1 value)
  list(GET case 2 pattern)
  expect_stderr("${flag} ${value}" "^tinkerlane: error: [^\n]*${pattern}\n$" --seconds 1 ${flag} ${value})
  if(NOT result EQUAL 2)
    message(SEND_ERROR "${flag} ${value}: exit ${result}, expected 2")
  endif()
endforeach()

# Special files are refused unread, without blocking: a named pipe with no writer as --input, a
# scene file linked to a device.
file(REMOVE ${OUT}/pipe.json)
execute_process(COMMAND mkfifo ${OUT}/pipe.json COMMAND_ERROR_IS_FATAL ANY)
expect(2 --seconds 1 --input ${OUT}/pipe.json)
file(COPY ${strict_scenes}/scenes.json ${strict_scenes}/loading.json DESTINATION ${OUT}/device_scene)
file(CREATE_LINK /dev/zero ${OUT}/device_scene/misspelt.json SYMBOLIC)
expect(2 --seconds 1 --scenes ${OUT}/device_scene)

# An output on an input's file is refused before it is written: the input is left as it was.
file(WRITE ${OUT}/kept_input.json "[]")
expect(2 --seconds 1 --input ${OUT}/kept_input.json --trace ${OUT}/kept_input.json)
file(READ ${OUT}/kept_input.json kept)
if(NOT kept STREQUAL "[]")
  message(SEND_ERROR "--input F --trace F: F was written over: '${kept}'")
endif()

# A scene file or the collections linked out of their folder are refused, though they would play.
file(REMOVE_RECURSE ${OUT}/linked_out)
file(COPY ${strict_scenes}/scenes.json DESTINATION ${OUT}/linked_out/scenes)
file(COPY ${strict_scenes}/loading.json DESTINATION ${OUT}/linked_out/elsewhere)
file(CREATE_LINK ${strict_scenes}/misspelt.json ${OUT}/linked_out/scenes/misspelt.json SYMBOLIC)
file(CREATE_LINK ${OUT}/linked_out/elsewhere/loading.json ${OUT}/linked_out/scenes/loading.json SYMBOLIC)
expect(2 --seconds 1 --scenes ${OUT}/linked_out/scenes)

# So is a content folder whose art folder a link leads out of it, though every file in it would draw.
file(REMOVE_RECURSE ${OUT}/art_out)
file(COPY ${strict_scenes}/ DESTINATION ${OUT}/art_out/scenes)
file(CREATE_LINK ${CMAKE_CURRENT_LIST_DIR}/../../content/art ${OUT}/art_out/art SYMBOLIC)
expect(2 --seconds 1 --content ${OUT}/art_out)
