# Warnings for the project's own targets only; third-party headers are included as system headers.
function(sumora_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wconversion -Wshadow)
    if(SUMORA_WERROR)
        target_compile_options(${target} PRIVATE -Werror)
    endif()
    # The lint of the code checks (cmake/checks.cmake), on native builds only: clang-tidy does not
    # know the cross compiler's system headers.
    if(SUMORA_CLANG_TIDY_COMMAND AND NOT CMAKE_CROSSCOMPILING)
        set_target_properties(${target} PROPERTIES CXX_CLANG_TIDY "${SUMORA_CLANG_TIDY_COMMAND}")
    endif()
endfunction()
