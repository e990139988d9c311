# What the web build needs beyond emscripten's own toolchain file.

# The JSON library is header-only and the same for every target, but its folder is the host's
# /usr/include, whose C library headers must not stand before emscripten's: a copy of its own
# folder is put where only it is.
find_path(TL_NLOHMANN_INCLUDE nlohmann/json.hpp PATHS /usr/include NO_CMAKE_FIND_ROOT_PATH REQUIRED)
file(COPY ${TL_NLOHMANN_INCLUDE}/nlohmann DESTINATION ${CMAKE_BINARY_DIR}/host_headers)
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json SYSTEM INTERFACE ${CMAKE_BINARY_DIR}/host_headers)

# A thrown exception aborts the program unless both the compile and the link say otherwise.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)

# The toolchain's libc++ has coroutines only as <experimental/coroutine>, which its clang calls
# deprecated (engine/coroutine.hpp).
add_compile_options(-Wno-deprecated-experimental-coroutine)
