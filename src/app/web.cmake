# The web game, with the front end linked in as the tests link it: one build for browsers, its
# content preloaded into a file system of its own, and one for node, which reads the machine's
# files and plays headless runs as the desktop binary does, so that their traces can be compared.

# A self-built SDL needs these in the JavaScript runtime, which emscripten adds only for its own
# port. Given through a file: on a command line a shell would take the $ for its own.
set(runtime_functions ${CMAKE_CURRENT_BINARY_DIR}/sdl_runtime_functions.json)
file(WRITE ${runtime_functions} "[\"$autoResumeAudioContext\", \"$dynCall\"]\n")

# Each frame ends by waiting for the browser's next animation frame inside the game loop itself
# (frontend/host_web.cpp), so that loop is the desktop's, unchanged.
set(web_link_options
  -sALLOW_MEMORY_GROWTH=1
  -sASYNCIFY
  -sASYNCIFY_STACK_SIZE=65536
  -sEXIT_RUNTIME=1
  "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${runtime_functions}")

set(svg_art ${CMAKE_SOURCE_DIR}/src/frontend/svg_art.js)
file(GLOB_RECURSE content_files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/content/*)

add_executable(tinkerlane main.cpp front_end_linked.cpp $<TARGET_OBJECTS:tl_app_window>)
target_include_directories(tinkerlane PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/..)
target_link_libraries(tinkerlane PRIVATE tl_app tl_frontend tl_counting_new tl_counting_malloc tl_warnings)
target_link_options(tinkerlane PRIVATE ${web_link_options}
  -sENVIRONMENT=web
  -sEXPORTED_RUNTIME_METHODS=FS
  --pre-js ${svg_art}
  --preload-file ${CMAKE_SOURCE_DIR}/content@/content
  --use-preload-plugins)
set_target_properties(tinkerlane PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/game
                                            LINK_DEPENDS "${svg_art};${content_files}")

add_executable(tinkerlane-node main.cpp front_end_linked.cpp $<TARGET_OBJECTS:tl_app_window>)
target_include_directories(tinkerlane-node PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/..)
target_link_libraries(tinkerlane-node PRIVATE tl_app tl_frontend tl_counting_new tl_counting_malloc tl_warnings)
target_link_options(tinkerlane-node PRIVATE ${web_link_options} -sENVIRONMENT=node -sNODERAWFS=1)
set_target_properties(tinkerlane-node PROPERTIES OUTPUT_NAME tinkerlane RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/node)
# As in the desktop build tree, the content is found beside the program.
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/node)
file(CREATE_LINK ${CMAKE_SOURCE_DIR}/content ${CMAKE_BINARY_DIR}/node/content SYMBOLIC)
