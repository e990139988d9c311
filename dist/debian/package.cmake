# The Debian package: `cpack -G DEB` in a build folder (or `cmake --workflow --preset package`)
# packs what `cmake --install` installs, laid out for /usr by stage.cmake.

# The version's Debian revision and the maintainer come from the changelog's first entry, so a new
# entry is all a new package needs.
set(changelog ${CMAKE_CURRENT_LIST_DIR}/changelog)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${changelog})
file(STRINGS ${changelog} changelog_lines)
list(GET changelog_lines 0 changelog_head)
if(NOT changelog_head MATCHES "^tinkerlane \\(([^-]+)-([0-9]+)\\)")
  message(FATAL_ERROR "${changelog}: the first line names no version 'tinkerlane (upstream-revision)'")
endif()
set(CPACK_TL_CHANGELOG_VERSION ${CMAKE_MATCH_1})
set(CPACK_DEBIAN_PACKAGE_RELEASE ${CMAKE_MATCH_2})
list(FILTER changelog_lines INCLUDE REGEX "^ -- ")
list(GET changelog_lines 0 changelog_trailer)
string(REGEX REPLACE "^ -- (.*>)  .*$" "\\1" CPACK_DEBIAN_PACKAGE_MAINTAINER "${changelog_trailer}")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tinkerlane)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "car-building game for small children")
set(CPACK_PACKAGE_DESCRIPTION [[
A casual car-building game for small children. The car goes through the
workshop's stations: the frame is pressed, the doors, seat, lights and tyres
are fitted, the engine is lowered in, the body is welded and painted in the
colour the child picks, and at the end the driver takes it for a ride.

The child taps the lit buttons and drags the parts onto their places, guided
by pointing hands, and every fitted part is cheered with confetti. There is
nothing to read and nothing to lose.]])
# dpkg-shlibdeps finds the libraries of the binary and of the front-end module it opens. SDL opens
# OpenGL itself when it draws with the GPU; without it the game draws with SDL's software renderer.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libgl1, libgl1-mesa-dri")
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/package)

set(CPACK_TL_DEBIAN_DIR ${CMAKE_CURRENT_LIST_DIR})
set(CPACK_TL_DOCDIR ${CMAKE_INSTALL_DOCDIR})
set(CPACK_TL_MANDIR ${CMAKE_INSTALL_MANDIR})
set(CPACK_TL_BINDIR ${CMAKE_INSTALL_BINDIR})
set(CPACK_TL_STRIP ${CMAKE_STRIP})
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/stage.cmake)
set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/repack.cmake)
include(CPack)
