# The Windows packages of the program. The portable zip, Sumora.exe alone, is made by CPack from
# the install rules (`cpack`, or the `package` target). With SUMORA_WINDOWS_INSTALLER the build
# also makes the Windows Installer package (windows_installer/).
set(SUMORA_ZIP_NAME ${SUMORA_PRODUCT_NAME}-${SUMORA_VERSION_TEXT}-win64)
set(SUMORA_MSI_NAME ${SUMORA_PRODUCT_NAME}-${SUMORA_VERSION_TEXT}-x64.msi)

set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_NAME ${SUMORA_PRODUCT_NAME})
set(CPACK_PACKAGE_VERSION ${SUMORA_VERSION_TEXT})
set(CPACK_PACKAGE_VENDOR ${SUMORA_COMPANY_NAME})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY ${SUMORA_SUMMARY})
set(CPACK_PACKAGE_FILE_NAME ${SUMORA_ZIP_NAME})
# The program at the top of the zip, not in a folder of the package's name.
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
include(CPack)
