# The browser's build: WebAssembly from Debian's clang with the WASI C library and LLVM's libc++,
# no emscripten. The module is a reactor: it has no main loop, the page calls _initialize and
# then its exports. The target has no C++ exceptions (base/fail.h reports programming errors
# without them), and the module is linked without debug information, which Debian's libc++
# would otherwise bring in by the hundred kilobytes.
set(CMAKE_SYSTEM_NAME WASI)
set(CMAKE_SYSTEM_PROCESSOR wasm32)
# CMake has no platform file of its own for WASI; ours is Platform/WASI.cmake beside this file.
list(APPEND CMAKE_MODULE_PATH ${CMAKE_CURRENT_LIST_DIR})

set(CMAKE_C_COMPILER clang)
set(CMAKE_CXX_COMPILER clang++)
set(CMAKE_C_COMPILER_TARGET wasm32-wasi)
set(CMAKE_CXX_COMPILER_TARGET wasm32-wasi)
set(CMAKE_CXX_FLAGS_INIT "-fno-exceptions")
# The page's module as small as clang makes it: binaryen's wasm-opt -Oz takes no more than a few
# dozen bytes off it after this.
set(CMAKE_CXX_FLAGS_MINSIZEREL "-Oz -DNDEBUG" CACHE STRING "Flags of the MinSizeRel build")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-mexec-model=reactor -Wl,--strip-all")
set(CMAKE_FIND_ROOT_PATH /usr/lib/wasm32-wasi)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Named here, so that a machine without the pieces is told which packages to install rather
# than shown a failed compiler check.
find_program(SUMORA_WASM_CLANG clang++)
find_program(SUMORA_WASM_LD wasm-ld)
set(missing "")
if(NOT SUMORA_WASM_CLANG OR NOT SUMORA_WASM_LD)
    set(missing "clang lld")
else()
    foreach(file libc.a libc++.a libc++abi.a)
        execute_process(COMMAND ${SUMORA_WASM_CLANG} --target=wasm32-wasi -print-file-name=${file}
                        OUTPUT_VARIABLE found OUTPUT_STRIP_TRAILING_WHITESPACE)
        if(NOT IS_ABSOLUTE "${found}")
            set(missing "wasi-libc libc++-dev-wasm32")
        endif()
    endforeach()
    execute_process(COMMAND ${SUMORA_WASM_CLANG} --target=wasm32-wasi -print-libgcc-file-name
                    OUTPUT_VARIABLE builtins OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT EXISTS "${builtins}")
        string(APPEND missing " libclang-rt-dev-wasm32")
    endif()
endif()
if(missing)
    message(FATAL_ERROR
        "The browser's build needs clang with the wasm32-wasi target, its C and C++ libraries "
        "and its run-time library. On Debian: apt-get install ${missing} (scripts/deps.sh web "
        "installs every package it needs)")
endif()
