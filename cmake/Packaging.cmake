# Installing and packaging: the binary, its manual page (made from docs/man/*.md with
# go-md2man), and a Debian package through CPack whose dependencies are the run-time
# libraries.
include(GNUInstallDirs)

find_program(GO_MD2MAN go-md2man)
set(man_source ${CMAKE_SOURCE_DIR}/docs/man/inningledger.1.md)
set(man_page ${CMAKE_BINARY_DIR}/inningledger.1)
if(GO_MD2MAN)
  add_custom_command(OUTPUT ${man_page}
    COMMAND ${GO_MD2MAN} -in ${man_source} -out ${man_page}
    DEPENDS ${man_source}
    COMMENT "Manual page inningledger.1")
  add_custom_target(manpage ALL DEPENDS ${man_page})
  install(FILES ${man_page} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
else()
  message(WARNING "go-md2man not found: the manual page is neither built nor installed")
endif()

install(TARGETS inningledger RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# Where the PDF printer looks for its renderer and the tone sink for its audio output:
# ../lib/inningledger from the binary.
install(TARGETS inningledger-pdf inningledger-sound LIBRARY DESTINATION lib/inningledger)

set(CPACK_PACKAGE_NAME inningledger)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Inningledger developers <inningledger@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "Baseball scoring and season statistics for a team's scorer, in a terminal")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libncursesw6, libtinfo6, libportaudio2, libcairo2, fonts-dejavu-core")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_GENERATOR DEB)
include(CPack)
