# The documents installed with the program on Linux: its manual page, and the copyright and
# changelog that a Debian package carries in /usr/share/doc/<package>. They are written and
# compressed when the build is configured, with gzip -9n: no file name or time inside, so every
# build of the same sources gives the same bytes.
include(source_date)

# The licence's text as the copyright file's License paragraph holds it: LICENSE after its
# copyright line, each line indented by one space, an empty line written " .".
function(sumora_license_paragraph license_file out_holder out_paragraph)
    file(READ ${license_file} license)
    if(NOT license MATCHES "\nCopyright \\(c\\) ([^\n]+)\n\n(.+)$")
        message(FATAL_ERROR "${license_file} has no \"Copyright (c) <year> <holder>\" line "
                            "followed by the licence's text")
    endif()
    set(holder "${CMAKE_MATCH_1}")
    string(STRIP "${CMAKE_MATCH_2}" text)
    string(REPLACE "\n\n" "\n.\n" text "${text}")
    string(REPLACE "\n" "\n " text "${text}")
    set(${out_holder} "${holder}" PARENT_SCOPE)
    set(${out_paragraph} " ${text}" PARENT_SCOPE)
endfunction()

function(sumora_gzip source destination)
    execute_process(COMMAND gzip -9nc ${source} OUTPUT_FILE ${destination}
                    RESULT_VARIABLE failed)
    if(failed)
        message(FATAL_ERROR "gzip could not compress ${source} into ${destination}")
    endif()
endfunction()

# sumora_install_documents(<target>)
function(sumora_install_documents target)
    include(GNUInstallDirs)
    sumora_executable_name(${target} SUMORA_EXECUTABLE)
    set(out ${PROJECT_BINARY_DIR}/app/documents)

    # The manual page, named after the executable.
    string(TOUPPER ${SUMORA_EXECUTABLE} SUMORA_MAN_TITLE)
    configure_file(${PROJECT_SOURCE_DIR}/app/sumora.1.in ${out}/${SUMORA_EXECUTABLE}.1 @ONLY)
    sumora_gzip(${out}/${SUMORA_EXECUTABLE}.1 ${out}/${SUMORA_EXECUTABLE}.1.gz)
    install(FILES ${out}/${SUMORA_EXECUTABLE}.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

    # The copyright file in Debian's machine-readable format, its licence taken from LICENSE.
    sumora_license_paragraph(${PROJECT_SOURCE_DIR}/LICENSE SUMORA_COPYRIGHT_YEARS_AND_HOLDER
                             SUMORA_LICENSE_PARAGRAPH)
    configure_file(${PROJECT_SOURCE_DIR}/app/debian/copyright.in ${out}/copyright @ONLY)

    # The changelog. Its newest entry takes the version and the release date from
    # cmake/version.cmake; a new version gets a new entry at the top of changelog.in, and the
    # entry before it is written out with its own version and date.
    sumora_changelog_date(SUMORA_CHANGELOG_DATE ${SUMORA_RELEASE_DATE})
    configure_file(${PROJECT_SOURCE_DIR}/app/debian/changelog.in ${out}/changelog @ONLY)
    sumora_gzip(${out}/changelog ${out}/changelog.gz)

    set(doc ${CMAKE_INSTALL_DATAROOTDIR}/doc/${SUMORA_PACKAGE_NAME})
    install(FILES ${out}/copyright ${out}/changelog.gz DESTINATION ${doc})
endfunction()
