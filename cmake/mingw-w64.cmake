# Cross-build for 64-bit Windows with Debian's mingw-w64 (posix thread model).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
# What clang-tidy is told it reads (cmake/warnings.cmake).
set(SUMORA_CLANG_TARGET x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# Everything from the compiler's own libraries is linked in, so that an executable imports only
# the system's DLLs; unused functions and data are dropped.
set(CMAKE_CXX_FLAGS_INIT "-ffunction-sections -fdata-sections")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -Wl,--gc-sections")
# Named here, so that a machine without the cross compilers is told which packages to install.
find_program(SUMORA_MINGW_POSIX_CXX x86_64-w64-mingw32-g++-posix)
find_program(SUMORA_MINGW_WINDRES x86_64-w64-mingw32-windres)
if(NOT SUMORA_MINGW_POSIX_CXX OR NOT SUMORA_MINGW_WINDRES)
    message(FATAL_ERROR
        "The Windows build needs mingw-w64's compilers with the posix thread model and its "
        "resource compiler. On Debian: apt-get install g++-mingw-w64-x86-64-posix "
        "binutils-mingw-w64-x86-64")
endif()
