# The Debian package of the program, made by CPack from the install rules: the executable, its
# desktop files, manual page, copyright and changelog under /usr. Its dependencies are computed
# from the executable (dpkg-shlibdeps), besides the fonts that the program names.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${SUMORA_PACKAGE_NAME})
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
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${SUMORA_PACKAGE_CONTACT})
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${SUMORA_SITE_ADDRESS})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The face that the Qt backend names for its default font, and for a face the system lacks.
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-dejavu-core)

include(CPack)
