# Makes the manual page from its Markdown source, run as a build step:
#   cmake -DSOURCE=PAGE.md -DOUTPUT=PAGE -DVERSION=X.Y.Z -DGO_MD2MAN=... -DPRECONV=... -P ManPage.cmake
# The version goes into the page's title line (@VERSION@ in the source); go-md2man writes the
# roff; preconv turns each character beyond ASCII (é, Ü) into a groff escape, so that the page
# reads the same under any locale and groff has nothing to warn about.
cmake_minimum_required(VERSION 3.20)
file(READ ${SOURCE} markdown)
string(REPLACE "@VERSION@" "${VERSION}" markdown "${markdown}")
file(WRITE ${OUTPUT}.md "${markdown}")
execute_process(COMMAND ${GO_MD2MAN} -in ${OUTPUT}.md -out ${OUTPUT}.utf8 RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "go-md2man could not make ${OUTPUT}")
endif()
execute_process(COMMAND ${PRECONV} -e utf-8 INPUT_FILE ${OUTPUT}.utf8 OUTPUT_VARIABLE roff
                RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "preconv could not convert ${OUTPUT}")
endif()
# preconv names its input on a first .lf line, which says nothing of use for a page read alone.
string(REGEX REPLACE "^\\.lf [^\n]*\n" "" roff "${roff}")
file(WRITE ${OUTPUT} "${roff}")
