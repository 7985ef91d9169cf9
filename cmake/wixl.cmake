# sumora_find_wixl()
# Sets SUMORA_WIXL to Debian's wixl (package wixl, from msitools), which builds the Windows
# Installer package. Without it configuration stops here, rather than the build halfway.
function(sumora_find_wixl)
    find_program(SUMORA_WIXL wixl)
    if(NOT SUMORA_WIXL)
        message(FATAL_ERROR
            "SUMORA_WINDOWS_INSTALLER is ON, but wixl, which builds the Windows Installer "
            "package, was not found. Install the Debian package wixl (apt-get install wixl), "
            "or configure with -DSUMORA_WINDOWS_INSTALLER=OFF to build without the installer.")
    endif()
endfunction()
