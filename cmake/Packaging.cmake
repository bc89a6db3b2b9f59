# Installing and packaging: the binary, the PDF renderer module, the manual page (made from
# docs/man/*.md with go-md2man and preconv, and gzipped for installing), the bash completion,
# and a Debian package through CPack whose dependencies dpkg-shlibdeps works out from the
# binaries.
include(GNUInstallDirs)

find_program(GO_MD2MAN go-md2man)
find_program(PRECONV preconv)
find_program(GZIP gzip)
set(man_source ${CMAKE_SOURCE_DIR}/docs/man/inningledger.1.md)
set(man_page ${CMAKE_BINARY_DIR}/inningledger.1)
if(GO_MD2MAN AND PRECONV AND GZIP)
  add_custom_command(OUTPUT ${man_page}
    COMMAND ${CMAKE_COMMAND} -DSOURCE=${man_source} -DOUTPUT=${man_page}
            -DVERSION=${PROJECT_VERSION} -DGO_MD2MAN=${GO_MD2MAN} -DPRECONV=${PRECONV}
            -P ${CMAKE_SOURCE_DIR}/cmake/ManPage.cmake
    DEPENDS ${man_source} ${CMAKE_SOURCE_DIR}/cmake/ManPage.cmake
    COMMENT "Manual page inningledger.1")
  # -n: no name or time stamp in the gzip header, so the same page gives the same bytes.
  add_custom_command(OUTPUT ${man_page}.gz
    COMMAND ${GZIP} -9 -n -c ${man_page} > ${man_page}.gz
    DEPENDS ${man_page}
    COMMENT "Manual page inningledger.1.gz")
  add_custom_target(manpage ALL DEPENDS ${man_page} ${man_page}.gz)
  # Built with the binary, so that `man -l build/inningledger.1` works after any build of it.
  add_dependencies(inningledger manpage)
  install(FILES ${man_page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
else()
  message(WARNING "go-md2man, preconv (groff-base) or gzip not found: the manual page is "
                  "neither built nor installed")
endif()

install(TARGETS inningledger RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# Where the PDF printer looks for its renderer and the tone sink for its audio output, from the
# binary's folder's parent.
install(TARGETS inningledger-pdf inningledger-sound LIBRARY DESTINATION ${IL_MODULE_DIR})
# A stripped install (the package's) also drops the compilers' names, which the start-up
# objects leave in .comment, as Debian's own packaging does.
install(CODE "
  if(CMAKE_INSTALL_DO_STRIP)
    foreach(installed bin/inningledger ${IL_MODULE_DIR}/$<TARGET_FILE_NAME:inningledger-pdf>
                      ${IL_MODULE_DIR}/$<TARGET_FILE_NAME:inningledger-sound>)
      execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment
                              \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/\${installed}\")
    endforeach()
  endif()")
install(FILES ${CMAKE_SOURCE_DIR}/packaging/bash-completion/inningledger
        DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions)

# The package's own documents, as Debian keeps them: the copyright file as it is and the
# changelog gzipped.
set(package_doc ${CMAKE_INSTALL_DATADIR}/doc/inningledger)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/debian/copyright DESTINATION ${package_doc})
if(GZIP)
  set(changelog ${CMAKE_BINARY_DIR}/changelog.gz)
  add_custom_command(OUTPUT ${changelog}
    COMMAND ${GZIP} -9 -n -c ${CMAKE_SOURCE_DIR}/packaging/debian/changelog > ${changelog}
    DEPENDS ${CMAKE_SOURCE_DIR}/packaging/debian/changelog
    COMMENT "Package changelog")
  add_custom_target(package-changelog ALL DEPENDS ${changelog})
  # Built with the binary too, so that `cpack` works right after a build of the binary alone
  # (scripts/run), which is all the package installs besides its sources.
  add_dependencies(inningledger package-changelog)
  install(FILES ${changelog} DESTINATION ${package_doc})
endif()

set(INNINGLEDGER_PACKAGE_CONTACT "Inningledger developers <inningledger@example.org>"
    CACHE STRING "The Debian package's maintainer, as NAME <ADDRESS>")
set(CPACK_PACKAGE_NAME inningledger)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "${INNINGLEDGER_PACKAGE_CONTACT}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "baseball scoring and season statistics for a team's scorer")
# The extended description, which CPack writes after the summary: lines of at most 80
# characters, an empty line between paragraphs.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Inningledger records a baseball team's games one at a time in a terminal of
80 x 25 or more: the line score, every batter's and pitcher's line, the
umpires and the scorers. It prints a short box score and a game report
(as PDF files, or to a printer), adds each game into every player's
season-to-date totals, and keeps the league's team data base with its
rosters, player forms, statistics and reports.

Commands beside the screens set up a league, check its files, export the
season tables as CSV or JSON, import rosters from a spreadsheet, list, take
out and rebuild the games of a team's journal, print a past game's box
score and game report again (print-game), and write the league's static web
site of standings, leaders, teams, games and players (publish).")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "")
# The libraries with their lowest versions come from dpkg-shlibdeps; the font is read by
# cairo at run time, which no binary shows.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_GENERATOR DEB)
include(CPack)
