# Warnings for the project's own targets only; third-party headers are included as system headers.
function(sumora_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wconversion -Wshadow)
    if(SUMORA_WERROR)
        target_compile_options(${target} PRIVATE -Werror)
    endif()
endfunction()
