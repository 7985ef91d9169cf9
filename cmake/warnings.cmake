# Warnings for the project's own targets only; third-party headers are included as system headers.
function(sumora_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wconversion -Wshadow)
    if(SUMORA_WERROR)
        target_compile_options(${target} PRIVATE -Werror)
    endif()
    # A cross build checks only the code that no native build compiles: the folders of the
    # platform's backend call sumora_tidy() themselves.
    if(NOT CMAKE_CROSSCOMPILING)
        sumora_tidy(${target})
    endif()
endfunction()

# The lint of the code checks (cmake/checks.cmake): clang-tidy over all of a target's sources at
# once, with the target's own flags, after its objects are built and whenever one of them is
# built again (a source or a header it includes changed). The target `tidy` checks them all; the
# presets that check build it beside `all`, and a finding fails the build. In a cross
# build clang is told the target and given the cross compiler's C++ headers, which it does not
# find by itself.
function(sumora_tidy target)
    if(NOT SUMORA_CHECKS OR CMAKE_SYSTEM_NAME STREQUAL "WASI")
        return()
    endif()
    set(cross_flags "")
    if(CMAKE_CROSSCOMPILING)
        list(APPEND cross_flags --target=${SUMORA_CLANG_TARGET})
        foreach(folder IN LISTS CMAKE_CXX_IMPLICIT_INCLUDE_DIRECTORIES)
            if(folder MATCHES "/c\\+\\+")
                list(APPEND cross_flags -isystem ${folder})
            endif()
        endforeach()
    endif()
    set(stamp ${PROJECT_BINARY_DIR}/tidy/${target}.stamp)
    add_custom_command(
        OUTPUT ${stamp}
        COMMAND ${Python3_EXECUTABLE} -B ${PROJECT_SOURCE_DIR}/tools/tidy_target.py
                ${SUMORA_CLANG_TIDY} ${PROJECT_BINARY_DIR} ${target} ${stamp} ${cross_flags}
        DEPENDS $<TARGET_OBJECTS:${target}> ${PROJECT_SOURCE_DIR}/tools/tidy_target.py
                ${SUMORA_CLANG_TIDY_CONFIGS}
        COMMENT "clang-tidy on ${target}"
        VERBATIM)
    add_custom_target(${target}_tidy DEPENDS ${stamp})
    add_dependencies(tidy ${target}_tidy)
endfunction()
