# sumora_find_wixl()
# Sets SUMORA_WIXL to Debian's wixl (package wixl, from msitools), which builds the Windows
# Installer package. Without it configuration stops here, rather than the build halfway.
include(${CMAKE_CURRENT_LIST_DIR}/requirements.cmake)

function(sumora_find_wixl)
    find_program(SUMORA_WIXL wixl)
    sumora_require(SUMORA_WIXL PART "The Windows Installer package (SUMORA_WINDOWS_INSTALLER)"
                   NEEDS wixl PACKAGES wixl
                   SWITCH -DSUMORA_WINDOWS_INSTALLER=OFF)
endfunction()
