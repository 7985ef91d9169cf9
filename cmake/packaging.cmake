# The Debian package of the program, made by CPack from the install rules: the executable and its
# desktop files under /usr. Its dependencies are computed from the executable (dpkg-shlibdeps).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME sumora)
set(CPACK_PACKAGE_VERSION ${SUMORA_VERSION_TEXT})
set(CPACK_PACKAGE_VENDOR ${SUMORA_COMPANY_NAME})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY ${SUMORA_SUMMARY})
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
    "A ten-by-ten grid of exercise buttons, one for every pair of numbers from"
    "1 to 10, under addition, subtraction, multiplication or division. A click"
    "shows the exercise's answer, or judges the answer typed in first.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${SUMORA_COMPANY_NAME} <packages@orvel.example>")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${SUMORA_SITE_ADDRESS})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)

# Reproducible packages: every time stamp inside comes from SOURCE_DATE_EPOCH. When the caller
# sets none, the last commit's time is used (or a fixed time outside a git checkout), so two
# packages of the same commit are the same bytes.
find_package(Git QUIET)
set(SUMORA_SOURCE_DATE_EPOCH 0)
if(GIT_FOUND)
    execute_process(COMMAND ${GIT_EXECUTABLE} log -1 --format=%ct
                    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
                    OUTPUT_VARIABLE commit_time OUTPUT_STRIP_TRAILING_WHITESPACE
                    RESULT_VARIABLE git_failed ERROR_QUIET)
    if(NOT git_failed AND commit_time MATCHES "^[0-9]+$")
        set(SUMORA_SOURCE_DATE_EPOCH ${commit_time})
    endif()
endif()
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_BINARY_DIR}/cpack_project_config.cmake)
file(CONFIGURE OUTPUT ${CPACK_PROJECT_CONFIG_FILE} CONTENT [[
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
    set(ENV{SOURCE_DATE_EPOCH} @SUMORA_SOURCE_DATE_EPOCH@)
endif()
]] @ONLY)

include(CPack)
