# Run by cpack on the staged install, before it packs it: lays the tree out as Debian's policy
# asks of a game and adds the package's own documents.

if(NOT CPACK_TL_CHANGELOG_VERSION STREQUAL CPACK_PACKAGE_VERSION)
  message(FATAL_ERROR "dist/debian/changelog's first entry is version ${CPACK_TL_CHANGELOG_VERSION}, the game is "
                      "${CPACK_PACKAGE_VERSION}: add an entry for it")
endif()
set(usr ${CPACK_TEMPORARY_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX})
set(docs ${usr}/${CPACK_TL_DOCDIR})

function(add_readable source destination)
  configure_file(${source} ${destination} COPYONLY FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
endfunction()

# A game's binary goes in /usr/games. It finds its content and its front end from the folder above
# its own, which is the same from games/ as from bin/. The menu entry names it in full, since not
# every PATH holds /usr/games.
file(MAKE_DIRECTORY ${usr}/games)
file(RENAME ${usr}/${CPACK_TL_BINDIR}/tinkerlane ${usr}/games/tinkerlane)
file(GLOB left ${usr}/${CPACK_TL_BINDIR}/*)
if(NOT left)
  file(REMOVE_RECURSE ${usr}/${CPACK_TL_BINDIR})
endif()
set(desktop ${usr}/share/applications/com.brindlewick.tinkerlane.desktop)
file(READ ${desktop} entry)
string(REPLACE "\nExec=tinkerlane\n" "\nExec=/usr/games/tinkerlane\n" games_entry "${entry}")
if(games_entry STREQUAL entry)
  message(FATAL_ERROR "${desktop}: no line 'Exec=tinkerlane' to name /usr/games/tinkerlane in")
endif()
file(WRITE ${desktop} "${games_entry}")

# Stripped as Debian's own tools strip: the module's and the binary's exported symbols stay.
foreach(file ${usr}/games/tinkerlane ${usr}/lib/tinkerlane/tinkerlane-frontend.so)
  execute_process(COMMAND ${CPACK_TL_STRIP} --strip-unneeded --remove-section=.comment --remove-section=.note ${file}
                  COMMAND_ERROR_IS_FATAL ANY)
endforeach()

# The licences are all in the copyright file.
file(REMOVE ${docs}/LICENSE ${usr}/share/tinkerlane/fonts/LICENSE)
add_readable(${CPACK_TL_DEBIAN_DIR}/copyright ${docs}/copyright)
add_readable(${CPACK_TL_DEBIAN_DIR}/changelog ${docs}/changelog.Debian)
add_readable(${CPACK_TL_DEBIAN_DIR}/lintian-overrides ${usr}/share/lintian/overrides/tinkerlane)

# Debian keeps manual pages and changelogs gzipped at the best ratio, without a name or time.
foreach(file ${docs}/changelog.Debian ${usr}/${CPACK_TL_MANDIR}/man6/tinkerlane.6)
  execute_process(COMMAND gzip --best --no-name --force ${file} COMMAND_ERROR_IS_FATAL ANY)
endforeach()
